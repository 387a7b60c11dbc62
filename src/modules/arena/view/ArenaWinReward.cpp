/*
 * Shows the rank rewards on the arena window: hover tips over the reward boxes, the player's own
 * rank, the colour of the own box and the countdown. The reward texts come from rankReward, which
 * joins the table row of a rank with the coin rate for the role's level; the tips and
 * ownRewardText both go through it. The player's rank and countdown are taken from nowPayerData,
 * so that data has to be in place before showOwnRank or startRewardClock runs.
 */
#include <fmt/format.h>

#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/ArenaSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/display/StateImage.h"
#include "modules/arena/view/ArenaWin.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/TextBox.h"
#include "ui/utils/NumHelper.h"

namespace kesra::arena {
namespace {

// The order matters: the box at index k shows the tier described by pvpBounsDesc[k].
constexpr const char* kTierBoxes[] = {"goldBox", "redBox", "greenBox", "blueBox"};
constexpr double kTipBottom = 650;
constexpr int kHighestRewardedRank = 999;

}  // namespace

void ArenaWin::wireReward() {
  const auto box = dic->sub("wolBox");
  for (const char* key : kTierBoxes) {
    box->get(key)->on(rt::Move, {this, &ArenaWin::onRewardTip});
    box->get(key)->on(rt::Out, {this, [this](rt::PointerEvent&) { hideRewardTip(); }});
  }
  box->get("colBox")->on(rt::Move, {this, &ArenaWin::onRewardTip});
  box->get("colBox")->on(rt::Out, {this, [this](rt::PointerEvent&) { hideRewardTip(); }});
  hideRewardTip();
  const auto open = dic->sub("winOrLost")->find("lookAward");
  const auto close = box->find("close");
  // On the web build the rewards are not a pop-up, so the buttons that would open and close it are
  // hidden and get no handler.
  if (isWebBuild()) {
    if (open) open->setVisible(false);
    if (close) close->setVisible(false);
    return;
  }
  // On the touch builds the rewards are a pop-up of their own.
  widget("wolBox")->setVisible(false);
  if (open) open->on(rt::Click, {this, [this](rt::PointerEvent&) { widget("wolBox")->setVisible(true); }});
  if (close) close->on(rt::Click, {this, [this](rt::PointerEvent&) { widget("wolBox")->setVisible(false); }});
}

std::optional<std::string> ArenaWin::rankReward(int rank, bool withDesc) const {
  const auto bonus = XMLHelper::getSeachPvpBonus(rank);
  const auto rate = XMLHelper::getSeachPvpCoinsLvRate(role()->level());
  if (!bonus || !rate) return std::nullopt;
  // The product is formed as a double so that it cannot overflow an int, and the cast drops the
  // fraction: 1255 Coins at a CoinRate of 150000 make 1882.5, shown as 1882.
  const int coins = static_cast<int>(static_cast<double>(bonus->Coins) * rate->CoinRate / 100000);
  return withDesc ? fmt::format("{}沙银{}", coins, bonus->desc) : rt::toText(coins);
}

void ArenaWin::onRewardTip(rt::PointerEvent& event) {
  const auto name = dic->sub("tips")->get<rt::TextBox>("itemName");
  const auto panel = name->parent();
  if (!panel) return;
  const auto target = event.currentTarget().as<rt::Node>();
  std::optional<std::string> text;
  if (target == widget("wolBox.colBox")) {
    const int rank = rt::toInt(nowPayerData.get("nowRanking"));
    if (rank >= 1 && rank <= kHighestRewardedRank) text = rankReward(rank, true);
  } else {
    for (std::size_t k = 0; k < std::size(kTierBoxes); ++k) {
      if (target != widget("wolBox").as<rt::Container>()->getChildByName(kTierBoxes[k])) continue;
      // A tier without a description leaves the text unset, and the tip is then hidden.
      if (k >= pvpBounsDesc.size()) break;
      const auto low = rankReward(pvpBounsDesc[k]->Min_Rank, false), high = rankReward(pvpBounsDesc[k]->MaxRank, false);
      if (low && high) text = *low + "～" + *high + "沙银" + pvpBounsDesc[k]->Bouns_Desc;
    }
  }
  if (!text) return hideRewardTip();
  const auto holder = panel->parent();
  // The panel is placed in its parent's coordinates, so the pointer's stage position is converted
  // first.
  const rt::Point at =
      holder ? holder->globalToLocal({event.stageX, event.stageY}) : rt::Point{event.stageX, event.stageY};
  name->setHtmlText(*text);
  panel->setPosition(at.x + 16, at.y + 16);
  // A tip that would reach below 650 moves up by its own height: at y 600 with a height of 100 it
  // would end at 700, so it goes to y 500.
  if (panel->y() + panel->height() > kTipBottom) panel->setY(panel->y() - panel->height());
  panel->setVisible(true);
}

void ArenaWin::hideRewardTip() {
  if (!dic) return;
  if (const auto panel = dic->sub("tips")->get("itemName")->parent()) panel->setVisible(false);
}

void ArenaWin::showOwnRank() {
  const auto box = widget<rt::Container>("wolBox");
  box->setX(static_cast<int>((FZObj::getInstance()->stageWidth - box->width()) / 2));
  const auto anchor = dic->sub("wolBox")->get("clrNumber");
  anchor->setVisible(false);
  const auto digitsParent = anchor->parent();
  // The digits of an earlier call go first, even when the rank is now 0, so that two numbers never
  // overlap.
  if (const auto old = digitsParent->getChildByName("num")) digitsParent->removeChild(old);
  const int rank = rt::toInt(nowPayerData.get("nowRanking"));
  dic->sub("wolBox")->get("notRank")->setVisible(rank == 0);
  if (rank == 0) return;
  const auto digits = NumHelper::getNum(rank, "clrNumber", 16);
  digits->setName("num");
  digits->setPosition(anchor->position());
  digitsParent->addChild(digits);
}

void ArenaWin::startRewardClock() {
  countDown_ = rt::toNumber(nowPayerData.get("countDown"));
  // The timer is made once and reused, so a restart does not add a second tick per second.
  if (!timer_) timer_ = rt::make<rt::Timer>(1000ms, rt::Callback<>{this, &ArenaWin::onRewardTick});
  timer_->start();
  tmpNum_ = 0;
}

void ArenaWin::onRewardTick() {
  ++tmpNum_;
  const auto shown = dic->sub("wolBox")->get<rt::TextBox>("timNum");
  // The countdown is in milliseconds and a tick counts as 1000: from 2500, the first two ticks
  // show the time for 1500 and 500, and the third stops the timer and shows zeros.
  if (tmpNum_ * 1000.0 >= countDown_) {
    tmpNum_ = 0;
    timer_->stop();
    shown->setText("00:00:00");
    return;
  }
  shown->setText(getTime(countDown_ - tmpNum_ * 1000.0));
}

std::string ArenaWin::ownRewardText() const {
  const int rank = rt::toInt(nowPayerData.get("nowRanking"));
  if (rank < 1 || rank > kHighestRewardedRank) return "无奖励";
  return rankReward(rank, true).value_or("无奖励");
}

void ArenaWin::chooseBoxColor(unsigned rank) {
  const auto box = dic->sub("wolBox")->get<StateImage>("colBox");
  box->setVisible(rank != 0);
  if (rank == 0) return;
  // The upper bounds are inclusive: rank 5 takes state "0", 6 to 20 "1", 21 to 50 "2", and 51
  // onwards "3".
  box->selectState(rank <= 5 ? "0" : rank <= 20 ? "1" : rank <= 50 ? "2" : "3");
}

}  // namespace kesra::arena
