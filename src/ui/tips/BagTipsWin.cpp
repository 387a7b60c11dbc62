/*
 * Shows the tips of many registered targets in one window. `showTip` listens to a target and files
 * it in weak lists by the kind of its tip, and the operations that end registrations work through
 * those lists. A mouse move, or a press held long enough, reads the target's tip anew and passes
 * it to `drawTip`, which clears the sheet, has the writer for that kind fill it, and then sizes
 * and places the window. On touch builds `init` has to run first, as presses do nothing without
 * its HoldWatch.
 */
#include "ui/tips/BagTipsWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/equip/EquipVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/partner/OtherCompanionData.h"
#include "data/model/role/FoodDataVO.h"
#include "data/model/tips/MonsterTipVO.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/tips/TipsVOType4.h"
#include "data/model/vo/sheetvo/RecruitSheets.h"
#include "engine/display/MovieClip.h"
#include "engine/utils/ValtekDebug.h"
#include "res/preload/PreloadVO.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "ui/tips/HoldWatch.h"
#include "ui/tips/TipContents.h"
#include "ui/tips/TipPlacement.h"
#include "ui/tips/TipSheet.h"
#include "ui/tips/TipsEvent.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra {
namespace {

constexpr int kNotWorn = -1;

/// Empty unless the target has a tip with a payload.
rt::Ref<TipDataVO> tipOfTarget(const rt::Ref<Graph>& target) {
  const auto tip = target ? target->obj().as<TipDataVO>() : nullptr;
  return tip && !tip->data.isNone() ? tip : nullptr;
}

template <class Payload>
rt::Ref<Payload> payloadOfTarget(const rt::Ref<Graph>& target) {
  const auto tip = tipOfTarget(target);
  return tip ? tip->data.as<Payload>() : nullptr;
}

/// Lines may be given later; until then there is nothing to show.
bool awaitsLines(const TipDataVO& tip) {
  const auto lines = tip.data.as<SimpleTipsVO>();
  // Only a text tip can be waiting, as other payloads give no `lines`. One with a `tipsWidth` is
  // shown even without lines.
  return lines && lines->arr.empty() && lines->tipsWidth == 0;
}

rt::Size writeTipOfKind(TipSheet& sheet, const TipDataVO& tip) {
  // The kind alone picks the cast, so `type` and the class of `data` must agree. An unlisted kind
  // writes nothing and has no size.
  switch (tip.type) {
    case TipKind::kEquipment:
      return writeEquipmentTip(sheet, *tip.data.cast<EquipVO>());
    case TipKind::kGoods:
      return writeGoodsTip(sheet, *tip.data.cast<GoodDataVO>());
    case TipKind::kTrainingPoint:
      return writeTrainingPointTip(sheet, *tip.data.cast<ExperiencePointVO>());
    case TipKind::kGuild:
      return writeGuildTip(sheet, *tip.data.cast<TipsVOType4>());
    case TipKind::kText:
      return writeLinesTip(sheet, *tip.data.cast<SimpleTipsVO>());
    case TipKind::kFood:
      return writeFoodTip(sheet, *tip.data.cast<FoodDataVO>());
    case TipKind::kMonster:
      return writeMonsterTip(sheet, *tip.data.cast<MonsterTipVO>());
    case TipKind::kTreasure:
      return writeTreasureTip(sheet, *tip.data.cast<GoodDataVO>());
    default:
      return {};
  }
}

void placeAutoWay(const rt::Ref<PreloadVO>& loaded) {
  const auto clip = loaded->component.as<MovieClip>();
  if (!clip) return;
  const auto engine = FZObj::getInstance();
  // Centred across, with a third of the spare height above it: on a stage 1000 wide, a clip of 400
  // stands 300 from the left of the view port.
  clip->setPosition((engine->stageWidth - clip->frameWidth()) / 2 + engine->viewPort.x,
                    (engine->stageHeight - clip->frameHeight()) / 3 + engine->viewPort.y);
  rt::stage()->addChild(loaded->g);
}

}  // namespace

void BagTipsWin::init() {
  TipWindow::init();
  ValtekDebug::log("BagTipsWin init");
  if (isTouchBuild()) {
    hold_ = rt::make<HoldWatch>(rt::Callback<>{this, &BagTipsWin::onHeld}, rt::Callback<>{this, &BagTipsWin::onLifted});
  }
}

// Registration

void BagTipsWin::showTip(const rt::Ref<Graph>& target) {
  if (isWebBuild()) {
    target->on(rt::Move, {this, &BagTipsWin::onMove});
    target->on(rt::Out, {this, &BagTipsWin::unVisible});
  } else {
    target->on(rt::Press, {this, &BagTipsWin::onPress});
  }

  // A graph without a tip has its listeners by now but joins no list; on a web build the first
  // move over it takes them off again if there is still no tip.
  const auto tip = target->obj().as<TipDataVO>();
  if (!tip) return;
  for (Targets* list : listsFor(*tip)) {
    // Targets that have died are dropped at each registration, so the lists do not fill up with
    // empty entries.
    std::erase_if(*list, [](const auto& entry) { return !entry; });
    list->push_back(target);
  }
}

std::vector<BagTipsWin::Targets*> BagTipsWin::listsFor(const TipDataVO& tip) {
  using Lists = std::vector<Targets*>;
  // The lists decide who can end a registration. Persistent goods are in `graphArr` alone, so
  // `unShowTip` and `removeTip` reach them but `unShowGoodsTip` does not. Persistent monsters and
  // treasures are in no list, so none of these operations finds them.
  switch (tip.type) {
    case TipKind::kEquipment:
      return {tip.isfinal ? &finalTipArr : &equipGraphArr};
    case TipKind::kGoods:
      return tip.isfinal ? Lists{&graphArr} : Lists{&goodsGraphArr, &graphArr};
    case TipKind::kText:
      return {tip.isfinal ? &finalTipArr : &graphArr};
    case TipKind::kMonster:
      return tip.isfinal ? Lists{} : Lists{&graphArr};
    case TipKind::kTreasure:
      return tip.isfinal ? Lists{} : Lists{&goodsGraphArr};
    default:
      return {&graphArr};
  }
}

void BagTipsWin::stopListening(const rt::Weak<Graph>& target) {
  if (target) target->offAll(this);
}

void BagTipsWin::unregisterAll(Targets& list) {
  // The list is emptied before the loop, which runs over the old entries. The window is hidden
  // even if there were none.
  for (const auto& target : std::exchange(list, {})) stopListening(target);
  setVisible(false);
}

template <class Matches>
void BagTipsWin::unregisterFirst(Targets& list, Matches matches) {
  // Only the first match goes: with two icons for goods of id 7, one call of
  // `unShowOneGoodsTip(7)` leaves the second registered.
  const auto entry = std::ranges::find_if(list, matches);
  if (entry == list.end()) return;
  stopListening(*entry);
  list.erase(entry);
}

void BagTipsWin::removeTip(const rt::Ref<Graph>& target) {
  for (Targets* list : {&graphArr, &finalTipArr, &equipGraphArr}) {
    unregisterFirst(*list, [&](const auto& entry) { return entry == target; });
  }
}

void BagTipsWin::unShowTip() {
  for (Targets* list : {&graphArr, &goodsGraphArr, &equipGraphArr}) unregisterAll(*list);
}

void BagTipsWin::unShowGoodsTip() { unregisterAll(goodsGraphArr); }

void BagTipsWin::unShowEquipTips() { unregisterAll(equipGraphArr); }

void BagTipsWin::unShowOneGoodsTip(int id) {
  unregisterFirst(goodsGraphArr, [id](const auto& target) {
    // A target that has died, or that carries another payload by now, gives nothing here and is
    // passed over.
    const auto goods = payloadOfTarget<GoodDataVO>(target);
    return goods && goods->id == id;
  });
  setVisible(false);
}

void BagTipsWin::unShowOneEquipTip(int equipId) {
  unregisterFirst(equipGraphArr, [equipId](const auto& target) {
    const auto piece = payloadOfTarget<EquipVO>(target);
    return piece && piece->equipId == equipId;
  });
  setVisible(false);
}

// The pointer

void BagTipsWin::onMove(rt::Event& event) {
  const auto target = event.currentTarget().cast<Graph>();
  const auto tip = tipOfTarget(target);
  // The tip may have been taken off the target since it was registered, so the listeners are
  // dropped at the first move that finds none.
  if (!tip) return stopListening(target);
  if (!sheet_ || awaitsLines(*tip)) return;
  setVisible(true);
  // Set before drawing, as `tipHW` starts from this position when it brings the window back into
  // view.
  setPosition(mouseX() + kTipGap, mouseY() - kTipGap);
  drawTip(*tip);
}

void BagTipsWin::onPress(rt::Event& event) {
  if (!hold_) return;
  iphoneCurrentGraph = event.currentTarget().cast<Graph>();
  hold_->press();
}

void BagTipsWin::onHeld() {
  const rt::Ref<Graph> target = iphoneCurrentGraph;
  const auto tip = tipOfTarget(target);
  // The target is held weakly during the wait, so it may have died, lost its tip or left the stage
  // before the hold was complete.
  if (!tip || !target->isOnStage()) return stopListening(target);
  if (awaitsLines(*tip)) return;

  // So that lifting the finger is no click on the target.
  suspended_ = {target, target->mouseEnabled(), target->mouseChildren()};
  // The switches were saved first, so that `onLifted` gives back what the target had: one whose
  // children took no input before does not begin to take it.
  target->setMouseEnabled(false);
  target->setMouseChildren(false);
  setVisible(true);
  drawTip(*tip);
}

void BagTipsWin::onLifted() {
  unVisible();
  // Taking the record out means that the switches are given back once. A lift with no tip shown,
  // or after the target died, finds no target and stops below.
  const SuspendedInput held = std::exchange(suspended_, {});
  if (!held.target) return;
  held.target->setMouseEnabled(held.mouseEnabled);
  held.target->setMouseChildren(held.mouseChildren);
}

void BagTipsWin::unVisible() {
  setVisible(false);
  dispatch(TipsEvent(TipsEvent::kHideComparison));
}

// Drawing

void BagTipsWin::updateFinalTips(const rt::Ref<Graph>& target) {
  const auto lines = payloadOfTarget<SimpleTipsVO>(target);
  const bool persistent = std::ranges::any_of(finalTipArr, [&](const auto& entry) { return entry == target; });
  // Both conditions matter: the target must be in `finalTipArr` and still carry lines. This
  // redraws the window but does not make it visible.
  if (lines && persistent) drawTip({TipKind::kText, lines});
}

void BagTipsWin::showTips(const rt::Ref<GoodDataVO>& goods) { drawTip({TipKind::kGoods, goods}); }

void BagTipsWin::showTreasureTips(const rt::Ref<GoodDataVO>& goods) { drawTip({TipKind::kTreasure, goods}); }

void BagTipsWin::drawTip(const TipDataVO& tip) {
  if (!sheet_) return;
  sheet_->clear();
  tipHW(writeTipOfKind(*sheet_, tip));
  // The comparison comes last, because it passes on the window's position, which `tipHW` may just
  // have changed.
  if (tip.type == TipKind::kTreasure) compareWithWorn(*tip.data.cast<GoodDataVO>());
}

void BagTipsWin::tipHW(rt::Size size) {
  resizeBackground(size);
  // Under a finger the place comes from HoldWatch alone, and the position set earlier is dropped.
  if (isTouchBuild()) return setPosition(HoldWatch::awayFromFinger(size));
  setY(keptInView(position(), size).y);
  // A window that would run off the right edge goes to the left of the mouse instead. On a stage
  // 1000 wide with the mouse at 900, a tip of 200 would end past 1100, so its x becomes 700 less
  // `kTipGap`.
  if (x() + size.width > FZObj::getInstance()->stageWidth) setX(mouseX() - size.width - kTipGap);
}

void BagTipsWin::compareWithWorn(const GoodDataVO& treasure) {
  // A treasure that someone wears is not compared, nor is any while no partner is chosen.
  if (currentCompanionID == 0 || treasure.personID != kNotWorn) return;
  if (OtherCompanionData::getInstance()->companionList) return;
  const auto partner = CompanionData::backCommonPartnerVO(currentCompanionID);
  for (const auto& worn : partner->treasureList) {
    // Only a worn treasure in the same slot is compared, so an empty slot raises no event.
    if (worn->slotID == treasure.slotID) dispatch(TipsEvent(TipsEvent::kShowComparison, worn, position()));
  }
}

void BagTipsWin::showAutoWay(int show) {
  // Once made, the banner is only switched on and off. Hiding it before its first showing loads
  // nothing, so `startScript` can ask for that at every plot.
  if (mcGraph) return mcGraph->setVisible(show == 1);
  if (show != 1) return;
  mcGraph = rt::make<Graph>();
  mcGraph->setName("autoWay");
  DisplayHelper::setPreLoad(PreloadVO::createVO(mcGraph, "animation/autoway", PreloadVO::kAnimation, &placeAutoWay));
}

}  // namespace kesra
