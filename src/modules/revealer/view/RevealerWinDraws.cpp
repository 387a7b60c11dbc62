// The hunt window's draw buttons, their VIP gating, the draw animation and the bookkeeping after a draw.
#include <cmath>

#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/model/vo/sheetvo/RevealerSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "modules/revealer/model/RevealerMessages.h"
#include "modules/revealer/view/RevealerEvent.h"
#include "modules/revealer/view/RevealerWin.h"
#include "runtime/core/Event.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/InfoText.h"

namespace kesra::revealer {
namespace {

constexpr char kButtons[] = "rightPersonalInfo.todayTitleTB.";
constexpr char kTooPoor[] = "您的货币不足";
constexpr char kBatchColumn[] = "Batch_Revealer", kFiftyColumn[] = "FiftiethBatch_Revealer";

// Drops the target's present tip before adding the new one, because the VIP buttons get a tip from
// setDrawTips and can get another from gateButton.
void finalTip(const rt::Ref<Graph>& target, std::vector<std::string> lines) {
  TipsHelper::removeTips(target);
  AddTipsHelp::getInstance()->addTips(target, std::move(lines));
}

std::string tipOf(int broadcastType) {
  const auto row = XMLHelper::getBroadcasting(broadcastType);
  return row ? row->OneSelf_Msg : std::string();
}

}  // namespace

// Gives 0 when the config row is missing, so callers that divide by the price must test it first.
int RevealerWin::drawPrice() {
  const auto row = XMLHelper::getRevealerConfigVO(2);
  return row ? row->Revealer_Cost : 0;
}

// Counts hunt tokens as money at kTokenWorth each, so a player with no gold but enough tokens
// still passes affordable().
double RevealerWin::money() {
  const auto character = role();
  return character->gold() + character->giftGold() + kTokenWorth * GoodsVO::getInstance()->numberById(kToken);
}

// The product is taken in double, so a large count cannot overflow an int.
bool RevealerWin::affordable(int count) const { return money() >= double(count) * drawPrice(); }

void RevealerWin::setDrawTips() {
  const std::string single = tipOf(61), several = tipOf(62);
  finalTip(widget<Graph>(std::string(kButtons) + "treasures"), {single});
  for (const char* key : {"tenceTB", "fiftyTB", "batchTreasures"}) {
    finalTip(widget<Graph>(std::string(kButtons) + key), {several});
  }
}

void RevealerWin::vipGating() {
  if (!dic) return;
  gateButton("batchTreasures", kBatchColumn, "使用最新发明的探宝器械,一次能从海底捞起大量宝物!");
  gateButton("fiftyTB", kFiftyColumn, "使用改进型的探宝器械,一次能从海底捞起更多的宝物!");
}

// Opens the button when the column's check gives 1. Otherwise disables it and replaces its tip
// with the line and the level needed: Vip_Lv 3 reads "VIP3级开启!". Without a row the level shown is
// 0.
void RevealerWin::gateButton(const char* key, const char* column, const std::string& line) {
  const auto button = widget<Button>(std::string(kButtons) + key);
  if (XMLHelper::checkIsOpenByType(column) == 1) return button->setDisabled(false);
  button->setDisabled(true);
  const auto opening = XMLHelper::getVipOpen(column);
  finalTip(button, {line, "VIP" + std::to_string(opening ? opening->Vip_Lv : 0) + "级开启!"});
}

// Draws as often as the money allows, up to Revealer_TopCount. With 1050 money, a price of 100 and
// a top count of 50, floor(10.5) gives 10 draws; with 9000 money the cap gives 50.
void RevealerWin::batchDraw(const rt::Ref<Button>& button) {
  const auto row = XMLHelper::getRevealerConfigVO(2);
  const int price = row ? row->Revealer_Cost : 0;
  // A missing row gives price 0 and leaves here, which keeps the division below from zero and the
  // later uses of row from null.
  if (price <= 0) return void(DisplayHelper::showInfoTxt(kTooPoor));
  double most = std::floor(money() / price);
  if (most > row->Revealer_TopCount) most = row->Revealer_TopCount;
  if (most <= 0) return void(DisplayHelper::showInfoTxt(kTooPoor));
  // The quantity dialog's maximum is set by the module, when it opens the dialog.
  startDraw(button, static_cast<int>(most));
}

void RevealerWin::startDraw(const rt::Ref<Button>& button, int count) {
  if (!affordable(count)) return void(DisplayHelper::showInfoTxt(kTooPoor));
  // The first press claims drawing_ until endOfMovie or stopMovie clears it. The disabled test is
  // on that button, not on the one just pressed, so while the movie holds it disabled the other
  // draw buttons start nothing either.
  if (!drawing_) drawing_ = button;
  if (!drawing_->disabled()) RevealerEvent::dispatch(this, RevealerEvent::kDraw, count);
}

void RevealerWin::playMovie(int count) {
  if (drawing_) drawing_->setDisabled(true);
  if (!affordable(count)) return void(DisplayHelper::showInfoTxt(kTooPoor));
  if (!movie_) return;
  movie_->play();
  // The exchange adds the frame listener once; a further call during a running movie plays on
  // without a second one.
  if (!std::exchange(watchingMovie_, true)) on(rt::EnterFrame, {this, &RevealerWin::onMovieFrame});
}

void RevealerWin::onMovieFrame() {
  // Frames count from 0, so a movie of 20 frames ends at frame 19. A movie that has gone also ends
  // here, which removes the listener.
  if (!movie_ || movie_->currentFrame() >= movie_->totalFrames() - 1) endOfMovie();
}

void RevealerWin::endOfMovie() {
  off(rt::EnterFrame, {this, &RevealerWin::onMovieFrame});
  watchingMovie_ = false;
  if (movie_) movie_->gotoAndStop(0);
  if (drawing_) drawing_->setDisabled(false);
  drawing_ = nullptr;
  // Must come last: the enabling above is unconditional and could open a button that the player's
  // VIP level keeps locked.
  vipGating();
}

void RevealerWin::stopMovie() {
  if (watchingMovie_) off(rt::EnterFrame, {this, &RevealerWin::onMovieFrame});
  watchingMovie_ = false;
  if (movie_) movie_->gotoAndStop(0);
  // A cancel, of this dialog or another module's, gives the button back; the gating then decides.
  if (drawing_) drawing_->setDisabled(false);
  drawing_ = nullptr;
  vipGating();
}

// Settles a draw's price in the local bag and balances. The reply's goods carry the amount left,
// not the amount spent: 12 in the bag against 9 in the reply removes 3.
void RevealerWin::cost(const Msg20241& reply) {
  const auto bag = GoodsVO::getInstance();
  for (const auto& spent : reply.goodsList) {
    // The loop walks a local list rather than the member, since removeGoods is called inside it.
    const GoodsList entries = bag->allgoodsArr;
    for (const auto& entry : entries) {
      if (entry->id != spent->id) continue;
      const int surplus = entry->maxNum - spent->maxNum;
      if (surplus > 0) bag->removeGoods(entry->id, surplus);
      refreshTokens();
    }
  }
  const double charged = reply.moneyCost;
  // A reply without a positive charge changes only the goods.
  if (charged <= 0) return;
  const auto character = role();
  if (reply.moneyType == Msg20241::kSilver) {
    character->silver = character->silver() - charged;
  } else if (reply.moneyType == Msg20241::kGold) {
    const int price = drawPrice();
    // Gift gold pays first and gold covers the rest. A charge of 300 at price 100 is 3 draws; with
    // 120 gift gold, left is -180, so gift gold becomes 0 and gold falls by 180.
    const double draws = price > 0 ? std::floor(charged / price) : 0;
    const double left = character->giftGold() - draws * price;
    if (left > 0) {
      character->giftGold = left;
    } else {
      character->giftGold = 0;
      character->gold = character->gold() + left;
    }
  }
}

}  // namespace kesra::revealer
