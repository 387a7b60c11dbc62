/*
 * Shows and hides a panel it does not own, for one control. Where there is a mouse, moving over
 * the control places the panel and leaving it hides it; in the touch builds a press starts a hold
 * watch, which calls back to show and hide. Both references are weak, so each handler checks them
 * first.
 */
#include "world/tips/OtherTipHelper.h"

#include "data/model/ClientConfigVO.h"
#include "engine/FZObj.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "ui/tips/HoldWatch.h"
#include "ui/tips/TipPlacement.h"
#include "world/screen/ScenePanel.h"

namespace kesra {

void OtherTipHelper::onMade() {
  BaseWin::onMade();
  if (isTouchBuild()) {
    // In other builds hold_ stays null, and a press then shows nothing.
    hold_ = rt::make<HoldWatch>(rt::Callback<>{this, &OtherTipHelper::onHeld},
                                rt::Callback<>{this, &OtherTipHelper::hideTip});
  }
  // The scene panel must exist by now, as its instance is empty before that.
  ScenePanel::instance()->popCon->addChild(this);
}

void OtherTipHelper::addTip(const rt::Ref<Graph>& trigger, const rt::Ref<Graph>& shown) {
  click_g = trigger;
  show_g = shown;
  if (isWebBuild()) {
    trigger->on(rt::Move, {this, &OtherTipHelper::onMove});
    trigger->on(rt::Out, {this, &OtherTipHelper::hideTip});
  } else {
    trigger->on(rt::Press, {this, &OtherTipHelper::onPress});
  }
}

void OtherTipHelper::removeTips() {
  if (click_g) click_g->offAll(this);
  if (hold_) std::exchange(hold_, nullptr)->dispose();
  detach();
}

void OtherTipHelper::onMove(rt::Event& event) {
  // The listeners come off the event's own target, because click_g may be the reference that is
  // gone.
  if (!click_g || !show_g) return event.currentTarget()->offAll(this);
  // The helper lies on the pop-up layer, so its own pointer is the game area's.
  place(keptInView(rt::Point{mouseX(), mouseY()} + rt::Point{kTipGap, -50}, {show_g->width(), show_g->height()}));
  show_g->setVisible(true);
}

void OtherTipHelper::onPress(rt::Event& event) {
  click_g = event.currentTarget().cast<Graph>();
  if (hold_) hold_->press();
}

void OtherTipHelper::onHeld() {
  if (!click_g) return;
  if (!show_g) return click_g->offAll(this);
  place(HoldWatch::awayFromFinger({show_g->width(), show_g->height()}));
  show_g->setVisible(true);
}

void OtherTipHelper::place(rt::Point onGameArea) {
  // The panel may lie inside a window anywhere on the game's area.
  const auto parent = show_g->parent();
  // With the view port's corner at (100, 0), the point (30, 40) becomes (130, 40) on the stage.
  const rt::Point onStage = onGameArea + FZObj::getInstance()->viewPort.topLeft();
  show_g->setPosition(parent ? parent->globalToLocal(onStage) : onGameArea);
}

void OtherTipHelper::hideTip() {
  if (show_g) show_g->setVisible(false);
}

}  // namespace kesra
