/*
 * Drives three panels beside the fight: a countdown, the kill ranking and the factions'
 * headcounts. Each binds its layout widgets in `init`, which must run before its other calls. The
 * headcounts work in two steps: `updateStarInfo` shows the figures at a round's start and keeps
 * the list, then `updateDie` shows the figures at its end, lets the difference fly up and drops
 * the list. The stake tips come from a separate request sent in `init`.
 */
#include "modules/forceswar/view/components/FightPanels.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "modules/crossserverwar/model/CrossServerText.h"
#include "modules/forceswar/model/ForcesWarState.h"
#include "runtime/display/Stage.h"
#include "ui/list/ListPanel.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/QTimer.h"
#include "world/effect/AddDigitalEffect.h"

namespace kesra::forceswar {
namespace {

using crossserverwar::childNamed;

constexpr double kLargeStake = 100000, kTenThousand = 10000;

// A faction missing from the list counts as 0, so its box still gets a number.
double headsOf(const std::vector<rt::Ref<ForcesPersonInfoVO>>& heads, int faction, bool atEnd) {
  for (const auto& entry : heads) {
    if (entry->forcesID == faction) return atEnd ? entry->end : entry->start;
  }
  return 0;
}

}  // namespace

void StartTimer::init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) {
  ChildPanel::init(key, parentDic);
  text_ = widget<TextField>("timetext");
  timer_ = QTimer::Create({this, &StartTimer::onCall});
}

void StartTimer::updateTimer(double milliseconds) {
  // One timer serves all the countdowns, so a running one is stopped before it gets its new total.
  timer_->Stop();
  timer_->SetTotal(milliseconds)->Start();
}

void StartTimer::onCall() {
  // The text is written before the event goes out, so the last value is on screen when TIME_UP is
  // handled.
  text_->setText(clockText(timer_->GetCurrent()));
  if (timer_->GetCurrent() <= 0) emit(TIME_UP);
}

std::array<KillPanel::Digit, 3> KillPanel::digitsOf(int kills) {
  // The tens test looks at the whole count, not at the digit, so that an inner zero shows: 105
  // gives 1, 0, 5 all shown, while 7 gives two hidden zeros and a 7. The hundreds value is a
  // single digit only up to 999.
  return {Digit{kills / 100, kills / 100 > 0}, Digit{kills % 100 / 10, kills >= 10}, Digit{kills % 10, true}};
}

void KillPanel::init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) {
  ChildPanel::init(key, parentDic);
  ownDigits_ = widgets<StateImage>("LeftUP.clrNumber");
  widget<TextField>("LeftUP.PlayName")
      ->setHtmlText(qualityName(static_cast<int>(role()->quality()), role()->roleName()));
  // The image's states count from 0 and factions from 1, so faction 2 selects state "1".
  widget<StateImage>("LeftUP.beforeNameIcon")->selectState(std::to_string(role()->forces() - 1));
  const auto rows = widgets("Count");
  const auto home = rows.at(0)->parent();
  list_ = ListPanel::bind(rows, {.onItemInitCall = {this, &KillPanel::fillRow}});
  list_->setScrollBarType(1);
  home->addChild(list_);
  showKills(ownDigits_, 0);
  // Comes after the binding because it shows `list_` and places a widget by its height.
  showMax();
}

void KillPanel::showKills(const std::vector<rt::Ref<StateImage>>& digits, int kills) {
  const auto parts = digitsOf(kills);
  // Stops at the shorter of the two lists, and a missing image is skipped without shifting the
  // digits after it.
  for (std::size_t n = 0; n < digits.size() && n < parts.size(); ++n) {
    if (!digits[n]) continue;
    digits[n]->selectState(std::to_string(parts[n].value));
    digits[n]->setVisible(parts[n].shown);
  }
}

void KillPanel::updateInfo(int killNum, const std::vector<rt::Ref<ForcesWarTopVO>>& topList) {
  showKills(ownDigits_, killNum);
  // The rank is simply the position in the received list, so that list must arrive in ranking
  // order. It is written into the shared entries, where `fillRow` reads it.
  for (std::size_t n = 0; n < topList.size(); ++n) topList[n]->ranking = static_cast<int>(n) + 1;
  list_->setData(topList);
}

void KillPanel::fillRow(const rt::Ref<ListPanelItem>& cell) {
  const auto line = cell->getData().as<ForcesWarTopVO>();
  if (!line) return;
  const int rank = line->ranking;
  // Ranks have two images and keep their leading zero, unlike kills: 7 shows as 07 and 12 as 12.
  cell->part<StateImage>("PlayRank")->selectState(std::to_string(rank % 100 / 10));
  cell->part<StateImage>("PlayRank1")->selectState(std::to_string(rank % 10));
  cell->part<TextField>("PlayName")
      ->setHtmlText(qualityName(line->baseCharacter->quality, line->baseCharacter->roleName));
  showKills(
      {cell->part<StateImage>("clrNumber"), cell->part<StateImage>("clrNumber1"), cell->part<StateImage>("clrNumber2")},
      line->killNum);
  cell->part<StateImage>("beforeNameIcon")->selectState(std::to_string(line->baseCharacter->forces - 1));
}

void KillPanel::clean() {
  list_->setData(std::vector<rt::Ref<ForcesWarTopVO>>{});
  showKills(ownDigits_, 0);
}

void KillPanel::showMax() {
  widget("maxbtn")->setVisible(false);
  widget("minbtn")->setVisible(true);
  widget("bh")->setVisible(true);
  widget("bh2")->setVisible(false);
  list_->setVisible(true);
  widget("threat")->setY(list_->y() + list_->height() + 10);
}

void KillPanel::showMin() {
  widget("maxbtn")->setVisible(true);
  widget("minbtn")->setVisible(false);
  widget("bh")->setVisible(false);
  widget("bh2")->setVisible(true);
  list_->setVisible(false);
  // A hidden list keeps its position, so the widget moves up to just below the list's top edge.
  widget("threat")->setY(list_->y() + 5);
}

std::string PersonnelPanel::stakeLine(const StakeInfoVO& stake) {
  if (stake.moneyType == forces::kMoneySilver) {
    // Above 100000 silver is rounded to units of ten thousand: 250000 reads "25 万沙银", while
    // exactly 100000 is written in full.
    return stake.value > kLargeStake ? fmt::format("{} 万沙银", rt::toText(std::round(stake.value / kTenThousand)))
                                     : rt::toText(stake.value) + " 沙银";
  }
  if (stake.moneyType == forces::kMoneyGold) return rt::toText(stake.value) + " 金币";
  return "";
}

void PersonnelPanel::init(std::string_view key, const rt::Ref<LayoutDic>& parentDic) {
  ChildPanel::init(key, parentDic);
  boxes_ = widgets("Count");
  for (const auto& box : boxes_) {
    // The mark stays hidden until `updateStake` finds a stake on the box's faction.
    if (const auto mark = childNamed(box, "yazhu")) mark->setVisible(false);
  }
  Core::msg().sendAndListener(M10342::create(), M20342::kId, {this, &PersonnelPanel::onStakes});
}

void PersonnelPanel::onStakes(const rt::Ref<MessageVO>& received) {
  const M20342 reply = wire::reply<M20342>(received);
  // Tips are set only from an answer that reports the fighting state; in another state the boxes
  // stay as they are.
  if (reply.state != forces::kFighting) return;
  for (std::size_t n = 0; n < boxes_.size() && n < std::size(kFactionOfBox); ++n) {
    std::vector<std::string> lines{"您已下注："};
    for (const auto& stake : reply.list) {
      if (stake->forcesID != kFactionOfBox[n]) continue;
      if (std::string line = stakeLine(*stake); !line.empty()) lines.push_back(std::move(line));
    }
    // Only the heading is there, so the player has no stake to list on this faction and the box's
    // tips are left alone.
    if (lines.size() == 1) continue;
    TipsHelper::removeTips(boxes_[n]);
    TipsHelper::addTips(boxes_[n]);
    TipsHelper::setTips(boxes_[n], lines);
  }
}

void PersonnelPanel::updateStarInfo(const std::vector<rt::Ref<ForcesPersonInfoVO>>& heads) {
  // Kept until `updateDie`, which needs both the start and the end figure of the same round.
  heads_ = heads;
  holdsHeads_ = true;
  for (std::size_t n = 0; n < boxes_.size() && n < std::size(kFactionOfBox); ++n) {
    if (const auto text = childNamed(boxes_[n], "Counttext").as<TextField>()) {
      text->setText(rt::toText(headsOf(heads_, kFactionOfBox[n], false)) + " 人");
    }
  }
}

void PersonnelPanel::updateDie() {
  // Each list is used up once, so a repeated call neither rewrites the counts nor plays the loss
  // twice.
  if (!holdsHeads_) return;
  for (std::size_t n = 0; n < boxes_.size() && n < std::size(kFactionOfBox); ++n) {
    const auto text = childNamed(boxes_[n], "Counttext").as<TextField>();
    if (!text) continue;
    const double start = headsOf(heads_, kFactionOfBox[n], false), end = headsOf(heads_, kFactionOfBox[n], true);
    text->setText(rt::toText(end) + " 人");
    // The flight is placed by the stage's size, so it is skipped off stage. A start of 120 and an
    // end of 90 write "90 人" and send up -30.
    if (end - start != 0 && isOnStage()) {
      // The number rises in the sea view itself: the stars, which open at a round's end, stand over it. It starts
      // above its box where the screen leaves room for its flight, and nearer the screen's middle, over the chart,
      // where it does not.
      const int lost = static_cast<int>(end - start);
      const rt::Rect screen{0, 0, stage()->stageWidth(), stage()->stageHeight()};
      const rt::Point top =
          AddDigitalEffect::startInside(lost, text->localToGlobal({text->width() / 2, 0}), screen, 18, true);
      // The layer is held weakly, so this panel does not keep it alive; once it is gone, or if
      // none was set, the number flies in the panel itself.
      const rt::Ref<rt::Container> layer = numberLayer_.lock();
      AddDigitalEffect::instance()->playNumberEffect(lost, top.x, top.y, 18,
                                                     layer ? layer : rt::Ref<rt::Container>(this), true);
    }
  }
  heads_.clear();
  holdsHeads_ = false;
}

void PersonnelPanel::updateStake(const std::vector<rt::Ref<StakeInfoVO>>& own) {
  for (std::size_t n = 0; n < boxes_.size() && n < std::size(kFactionOfBox); ++n) {
    for (const auto& stake : own) {
      if (stake->forcesID != kFactionOfBox[n]) continue;
      // Marks are only switched on here; a list without a stake does not hide one shown earlier.
      if (const auto mark = childNamed(boxes_[n], "yazhu")) mark->setVisible(true);
    }
  }
}

}  // namespace kesra::forceswar
