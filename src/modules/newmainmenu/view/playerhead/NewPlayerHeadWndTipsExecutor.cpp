/*
 * Fills in the tooltips of the head window and answers presses that concern vigour and the wallet.
 * Nothing happens until the window reports that its layout is loaded; `start` then registers the
 * tipped parts, hooks the stage and makes the event query before the first `update`. An `update`
 * rewrites the texts from the character record and asks the query, whose answer rewrites the
 * experience tip. `release` drops the query, and from then on `update` returns at once.
 */
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWndTipsExecutor.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/model/vo/sheetvo/ShipSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "modules/newmainmenu/model/ActivityTimeQuery.h"
#include "modules/newmainmenu/view/VigourPurchase.h"
#include "modules/newmainmenu/view/playerhead/Buffs.h"
#include "modules/newmainmenu/view/playerhead/Currencies.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWnd.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/DataHelper.h"

namespace kesra::newmainmenu {
namespace {

constexpr std::string_view kBuyVigour = "playerHead.increase";
constexpr int kVigourOfferBroadcast = 1;

struct WidgetTip {
  // A view, not a copy: the text it points into must outlive the tip.
  std::string_view key;
  std::vector<std::string> lines;
};

std::vector<std::string> describeShip() {
  // The name follows the ship's look and the bonuses follow its level, so two tables are read. If
  // either row is missing, the tip has no lines at all.
  const auto look = XMLHelper::getPirateShipImage(role()->shipID());
  const auto level = XMLHelper::getPirateShip(role()->pirateShipLevel());
  if (!look || !level) return {};
  return {"船名：" + look->PirateShip_Name, "力量：+" + rt::toText(level->PirateShip_StrProp),
          "敏捷：+" + rt::toText(level->PirateShip_AgiProp), "技巧：+" + rt::toText(level->PirateShip_DexProp),
          "生命：+" + rt::toText(level->PirateShip_HpProp)};
}

/// All tips but that of the experience buff.
std::vector<WidgetTip> tipsOfTheRecord() {
  constexpr char kRegeneration[] = "活力值每半小时回复1点";
  std::vector<WidgetTip> tips{
      {kBuyVigour, {NewPlayerHeadWndTipsExecutor::vigorTxt()}},
      {"playerHead.numVigour", {kRegeneration}},
      {"playerHead.vigour", {kRegeneration}},
      {"seaship.entership", describeShip()},
      {"teamFighting.promoteBtn", {"点击打开航海指南", "航海指南会告诉你各种提升实力的方法"}},
  };
  for (const BuffIcon& buff : buffIcons()) tips.push_back({buff.key, buff.describe()});
  for (const Currency& currency : kCurrencies) {
    // `currency.amount` is a pointer to a member of the record: it picks the property, and the
    // call after it reads the value.
    const std::string line = std::string(currency.tipLabel) + rt::toText(((*role()).*currency.amount)());
    for (const auto key : {currency.figure, currency.icon}) tips.push_back({key, {line}});
  }
  return tips;
}

}  // namespace

NewPlayerHeadWndTipsExecutor::NewPlayerHeadWndTipsExecutor(const rt::Ref<NewPlayerHeadWnd>& window) : Executor(window) {
  window->on(NewMainMenuEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &NewPlayerHeadWndTipsExecutor::start});
}

void NewPlayerHeadWndTipsExecutor::start() {
  // Only the keys matter here; the texts built along with them are dropped, and `update` below
  // builds fresh ones.
  for (const WidgetTip& tip : tipsOfTheRecord()) TipsHelper::addTips(window_->part(tip.key));
  TipsHelper::addTips(window_->part(kExperienceBuff));
  rt::stage()->on(rt::Press, {this, &NewPlayerHeadWndTipsExecutor::onStagePress});
  if (const auto buy = window_->part(kBuyVigour); buy && isTouchBuild())
    buy->on(rt::Click, {this, &NewPlayerHeadWndTipsExecutor::offerVigour});
  const ActivityTimeQuery::Answer answer{this, &NewPlayerHeadWndTipsExecutor::describeExperienceBuff};
  // Must come before `update`, which takes an empty query to mean that the executor is not at
  // work.
  doubleExperience_ = rt::make<ActivityTimeQuery>(kDoubleExperienceActivity, answer);
  update();
}

void NewPlayerHeadWndTipsExecutor::update() {
  if (!doubleExperience_) return;
  for (WidgetTip& tip : tipsOfTheRecord()) setTip(tip.key, std::move(tip.lines));
  // Written before the question goes out, so the tip has a text while the answer is pending, and
  // an answer that came at once would not be overwritten.
  describeExperienceBuff(false);
  doubleExperience_->ask();
}

void NewPlayerHeadWndTipsExecutor::setTip(std::string_view key, std::vector<std::string> lines) const {
  TipsHelper::setTips(window_->part(key), std::move(lines));
}

void NewPlayerHeadWndTipsExecutor::describeExperienceBuff(bool doubled) {
  setTip(kExperienceBuff, {doubled ? "活动期间，玩家关卡战斗或关卡挂机将获得2倍经验"
                                   : "活动期间，玩家关卡战斗或关卡挂机将获得1.2倍经验"});
}

std::string NewPlayerHeadWndTipsExecutor::vigorTxt() {
  if (role()->VIPlevel() < 0) return {};
  const int bought = role()->vigourBuy();
  const auto rights = XMLHelper::getVipConfig(role()->VIPlevel());
  const auto next = XMLHelper::getVirgo(bought + 1);
  // With 5 purchases allowed and 2 made, 3 are left and the price comes from the row of purchase
  // 3. A missing VIP row counts as none left.
  const int left = rights ? rights->VigorBuy_Max - bought : 0;
  if (!next || left <= 0) return "今日购买次数已经用完";
  const auto offer = XMLHelper::getBroadcasting(kVigourOfferBroadcast);
  return offer ? DataHelper::replaceStr(offer->OneSelf_Msg, {left, next->Virgo_BuyPrice, next->Virgo_BuyCount}) : "";
}

void NewPlayerHeadWndTipsExecutor::offerVigour() { askToBuyVigour(vigorTxt()); }

void NewPlayerHeadWndTipsExecutor::onStagePress(const rt::PointerEvent& press) {
  const auto wallet = window_->part(NewPlayerHeadWnd::kWallet);
  if (!wallet) return;
  // The wallet's x and y are in its parent's coordinates, so the press is converted to that space
  // first. For a wallet at x 100 and 50 wide, a press at 150 gives 50 and hides it: the edges
  // count as outside.
  const rt::Point at = wallet->parent()->globalToLocal({press.stageX, press.stageY});
  const double x = at.x - wallet->x(), y = at.y - wallet->y();
  if (x <= 0 || y <= 0 || x >= wallet->width() || y >= wallet->height()) wallet->setVisible(false);
}

void NewPlayerHeadWndTipsExecutor::release() {
  Executor::release();
  rt::stage()->offAll(this);
  // The field is emptied before the cancel, so it already reads as not at work while `cancel`
  // runs.
  if (const auto query = std::exchange(doubleExperience_, nullptr)) query->cancel();
}

}  // namespace kesra::newmainmenu
