/*
 * Spreads the server's three bracket replies over the panels of one window. Players go into the
 * name cells of the two halves, results into the matches between them, and the state's time into
 * the middle panel's countdown. Results are matched against the players already in the cells, so
 * the players must arrive first. The panels are created in build, and the update methods do
 * nothing before it has run.
 */
#include "modules/crossserverwar/view/CrossServerWarInfoWin.h"

#include "mdata/Core.h"
#include "modules/crossserverwar/model/BracketState.h"
#include "modules/crossserverwar/model/CrossServerProxy.h"
#include "modules/crossserverwar/view/components/BracketPanels.h"
#include "modules/crossserverwar/view/components/FightPanel.h"
#include "modules/crossserverwar/view/components/MidPanel.h"
#include "modules/crossserverwar/view/components/PlayerInfoTips.h"
#include "runtime/display/InputEvents.h"
#include "ui/utils/MenuManageVO.h"
#include "ui/win/WinInstance.h"
#include "world/scene/SceneUtils.h"

namespace kesra::crossserverwar {
namespace {

constexpr int kTownMenuState = 0;

/// A round's range of points on one side, and the pass that takes it.
struct RoundRange {
  int first, last;
  bool left;
  void (FightPanel::*pass)(const FightPanel::Records&);
};
// Earlier rounds stand first because a pass links its records to those its panel kept from the
// round before, and because the first round open for stakes closes them for later ones. A side has
// 8 + 4 + 2 + 1 = 15 points, both have 30, which leaves 31 for the final.
constexpr RoundRange kRanges[] = {
    {1, 8, true, &FightPanel::updateFightInfo8},   {9, 16, false, &FightPanel::updateFightInfo8},
    {17, 20, true, &FightPanel::updateFightInfo4}, {21, 24, false, &FightPanel::updateFightInfo4},
    {25, 26, true, &FightPanel::updateFightInfo2}, {27, 28, false, &FightPanel::updateFightInfo2},
    {29, 29, true, &FightPanel::updateFightInfo1}, {30, 30, false, &FightPanel::updateFightInfo1},
};
constexpr int kFinal = 31;

/// One record for each point of the range: its entry's winner, or absent.
FightPanel::Records recordsOf(const std::vector<M20325::Site>& results, int first, int last) {
  FightPanel::Records records;
  for (int point = first; point <= last; ++point) {
    int uid = PointRecord::kAbsent;
    for (const auto& entry : results) {
      // There is no break here, so if a point is listed twice, the later entry wins.
      if (entry.site == point) uid = entry.winner;
    }
    records.push_back(rt::make<PointRecord>(point, uid));
  }
  return records;
}

}  // namespace

void askBracket() {
  Core::msg().send(M10323::create());
  Core::msg().send(M10318::create());
  Core::msg().send(M10325::create());
}

void CrossServerWarInfoWin::setVisible(bool visible) {
  // Tested before the base call, which would change shown(). The menu thus changes on an opening,
  // not when a window that is already up is shown again.
  if (visible && (!shown() || !built())) MenuManageVO::sendMenuManage(kMenuState);
  CrossServerWin::setVisible(visible);
}

void CrossServerWarInfoWin::build() {
  const auto& dic = win()->dic;
  top_ = rt::make<TopPanel>();
  top_->init("Top", dic);
  left_ = rt::make<FightPanel>();
  left_->init("Left", dic);
  right_ = rt::make<FightPanel>();
  right_->init("Right", dic);
  mid_ = rt::make<MidPanel>();
  mid_->init("Mid", dic);
  bottom_ = rt::make<BottomPanel>();
  bottom_->init("Bottom", dic);
  tips_ = rt::make<PlayerInfoTips>();
  tips_->init("YazhuTips", dic);
  const auto close = win()->widget("close");
  if (const auto home = close->parent()) home->addChild(close);
  close->on(rt::Click, {this, [this](rt::PointerEvent&) { onClose(); }});
  // The reply to this request comes back through updateState and sets the countdown for the next
  // fight.
  mid_->on(MidPanel::TIME_UP, {this, [](rt::Event&) { Core::msg().send(M10318::create()); }});
  // The name cells of both halves dispatch these events, which rise to the layout, so one handler
  // serves both.
  win()->on(SHOW_PLAYER_TIPS, {this, &CrossServerWarInfoWin::onShowTips});
  win()->on(HIDE_PLAYER_TIPS, {this, &CrossServerWarInfoWin::onHideTips});
}

void CrossServerWarInfoWin::openComplete() { askBracket(); }

void CrossServerWarInfoWin::onClose() {
  SceneUtils::goHome({this, [] { MenuManageVO::sendMenuManage(kTownMenuState); }});
  CrossServerWin::setVisible(false);
}

void CrossServerWarInfoWin::onShowTips(rt::Event& event) {
  event.stopPropagation();
  const auto* shown = dynamic_cast<rt::DataEvent*>(&event);
  tips_->showTips(nullptr, shown ? shown->data.as<ServerBattleBasePlayer>() : nullptr);
}

void CrossServerWarInfoWin::onHideTips(rt::Event& event) {
  event.stopPropagation();
  tips_->hideTips();
}

void CrossServerWarInfoWin::updateState(const M20318& reply) {
  if (built()) mid_->setNextFight(reply.time);
}

void CrossServerWarInfoWin::updatePlayers(const M20323& reply) {
  if (!built() || !shown()) return;
  auto& list32 = bracketState().list32;
  list32 = reply.list;
  // With 16 slots a side, 20 players give 16 to the left and 4 to the right; an empty list gives
  // both nothing and so clears the names.
  const std::size_t half = std::min<std::size_t>(list32.size(), FightPanel::kSlots);
  left_->updatePlayer16({list32.begin(), list32.begin() + static_cast<long>(half)});
  const std::size_t rest = std::min<std::size_t>(list32.size() - half, FightPanel::kSlots);
  right_->updatePlayer16({list32.begin() + static_cast<long>(half), list32.begin() + static_cast<long>(half + rest)});
}

void CrossServerWarInfoWin::updateResults(const M20325& reply) {
  if (!built()) return;
  // The round passes only switch lines on, so those of the previous reply have to go out first.
  left_->initLine();
  right_->initLine();
  const bool undecided = std::ranges::any_of(reply.list, [](const auto& e) { return e.winner == 0; });
  // Set before the passes, which read it and may turn it off. One entry with winner 0, on either
  // side, stops stakes on both.
  left_->yazhuSwitch = right_->yazhuSwitch = undecided ? FightPanel::kStakesOff : FightPanel::kStakesOn;
  for (const auto& range : kRanges) {
    const auto& side = range.left ? left_ : right_;
    ((*side).*range.pass)(recordsOf(reply.list, range.first, range.last));
  }
  const auto final = recordsOf(reply.list, kFinal, kFinal).front();
  left_->updateFightInfoGuanjun(final);
  right_->updateFightInfoGuanjun(final);
  mid_->updateChampion(final);
  mid_->updateStatus(reply.list, crossServerProxy()->state);
}

}  // namespace kesra::crossserverwar
