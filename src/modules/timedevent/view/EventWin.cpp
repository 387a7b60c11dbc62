/*
 * Carries the state an event window shares with its subclasses: the switch between scene and
 * fight, and the course of a death. bindCommon must run before the methods that use the widgets.
 * onDeath opens the revive panel with the small countdown, waitRevive hands the remaining time to
 * the big one, and both clocks end in endDeath, which lifts the grey, the disabled targets and the
 * walking limit. deadWin_ tells a later onDeath which of the two ways the player has taken.
 */
#include "modules/timedevent/view/EventWin.h"

#include "data/model/ClientConfigVO.h"
#include "engine/FZObj.h"
#include "engine/display/Graph.h"
#include "modules/timedevent/view/ActivityEvent.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/TextBox.h"
#include "ui/motion/LocalAndGlobal.h"
#include "ui/utils/CountDownHelp.h"
#include "world/effect/EffectHelper.h"
#include "world/effect/GO.h"
#include "world/effect/SceneEffect.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneMove.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/TransferMC.h"
#include "world/screen/BtnStateVO.h"

namespace kesra::timedevent {

void EventWin::enterScene(int sceneID) {
  const auto scene = SceneUtils::gameSceneInstance();
  if (!scene) return;
  scene->updateScene(sceneID);
  if (const auto figures = SceneUtils::sceneRole()) figures->clear();
  if (scene->transferMC) scene->transferMC->setVisible(false);
  // A stage's arrow that urges the player on, left from a stage played before, has no place in the event's scene.
  if (scene->go) scene->go->setVisible(false);
}

void EventWin::confine(std::optional<rt::Rect> strip) {
  if (const auto scene = SceneUtils::gameScene()) scene->sceneMove()->MoveRect(strip);
}

void EventWin::allowWalking(bool allowed) {
  if (const auto figures = SceneUtils::sceneRole()) figures->closeMove(!allowed);
}

void EventWin::greyScene(bool grey) {
  if (const auto effect = EffectHelper::sceneEffect()) effect->grayScene(grey);
}

void EventWin::bindCommon() {
  bossWin_ = widget<Graph>("bossWin");
  revive_ = widget<Graph>("bossWin.revive");
  timeOver_ = widget("bossWin.timeOver");
  clrNumber_ = widget("bossWin.revive.clrNumber");
  definiteTime_ = widget<rt::TextBox>("bossWin.collTime.definiteTime");
  clrNumber_->setVisible(false);
  revive_->setVisible(false);
  if (isTouchBuild()) {
    LocalAndGlobal::center(revive_, {}, true);
    // The window's own x comes off after the centring: a panel centred at 400 in a window standing
    // at 50 ends at 350.
    revive_->setX(revive_->x() - bossWin_->x());
  }
  onClick(widget("bossWin.revive." + std::string(isWebBuild() ? "close" : "waitRevive")),
          {this, &EventWin::waitRevive});
  // A layout may carry the controls of both kinds of build; each shows only its own.
  const std::vector<std::string> others =
      isWebBuild()
          ? std::vector<std::string>{"bossWin.revive.waitRevive"}
          : std::vector<std::string>{"bossWin.revive.close", "bossWin.damgInfo.minButton", "bossWin.minDamgInfo"};
  for (const auto& key : others) {
    if (const auto other = dic->find(key)) other->setVisible(false);
  }
}

void EventWin::onClick(const rt::Ref<rt::Node>& widget, rt::Callback<> handler) {
  widget->on(rt::Click, {this, [handler](rt::PointerEvent&) { handler(); }});
}

void EventWin::raise(int action, int sub, int monster, rt::Value fight) {
  dispatch(ActivityEvent(action, sub, monster, std::move(fight)));
}

void EventWin::setSceneMode(bool shown) {
  bossWin_->setVisible(shown);
  // Kept as the exact opposite of `shown`, so subclasses that test it must do so after this call.
  isFight_ = !shown;
  if (const auto scene = SceneUtils::gameScene()) {
    scene->layerVisible(shown, "front");
    scene->layerVisible(shown, "role");
  }
  if (const auto figures = SceneUtils::sceneRole()) {
    if (shown && BtnStateVO::HIDEBTNSATE() == 1) {
      figures->startOSD();
    } else {
      figures->stopOSD();
    }
  }
  allowWalking(shown);
}

void EventWin::countDown(double end, rt::Callback<> slow, rt::Callback<> fast) {
  // The callbacks of a later call are dropped; those of the first call stay until stopCountdowns.
  if (activityTime_) return activityTime_->setEndTime(end);
  activityTime_ = rt::make<CountDownHelp>();
  activityTime_->countDownStartFun(definiteTime_, end, std::move(slow), std::move(fast));
}

double EventWin::reviveTimeLeft() const { return backTime_ ? backTime_->getCurrentEndTime() : 0; }

void EventWin::onDeath(double timeLeft, const rt::Rect& strip) {
  if (!deadWin_) {
    if (timeLeft > 10) confine(strip);
    return;
  }
  // Less than 10 ms counts as alive again: 9 lifts every restriction at once, 10 still opens the
  // panel.
  if (timeLeft < 10) {
    greyScene(false);
    setTargetsEnabled(true);
    revive_->setVisible(false);
    confine(std::nullopt);
    return;
  }
  greyScene(true);
  setTargetsEnabled(false);
  revive_->setVisible(true);
  confine(strip);
  allowWalking(true);
  if (!backTime_) backTime_ = rt::make<CountDownHelp>();
  backTime_->deadCountDownStartFun(clrNumber_, timeLeft, {this, &EventWin::endDeath}, 1);
}

void EventWin::waitRevive() {
  deadWin_ = false;
  revive_->setVisible(false);
  if (!bigBackTime_) bigBackTime_ = rt::make<CountDownHelp>();
  timeOver_->setVisible(true);
  // The small clock is not cleared before this, so the big countdown starts from what is left of
  // it, or from 0 without one.
  bigBackTime_->deadCountDownStartFun(timeOver_, reviveTimeLeft(), {this, &EventWin::endDeath}, 2);
}

void EventWin::endDeath() {
  // Set before the check of dic, so that the next death opens the panel again even if this one
  // ended without a built window.
  deadWin_ = true;
  if (!dic) return;
  revive_->setVisible(false);
  timeOver_->setVisible(false);
  greyScene(false);
  setTargetsEnabled(true);
  // Either clock or a paid revival may have led here; clearing both keeps the other one from
  // ending the same death again.
  if (backTime_) backTime_->clearAll();
  if (bigBackTime_) bigBackTime_->clearAll();
  if (const auto parent = timeOver_->parent()) {
    // The digits hang on the parent of timeOver_, so hiding timeOver_ alone would leave them on
    // the screen.
    if (const auto digits = parent->getChildByName("reviveSpr")) parent->removeChild(digits);
  }
  confine(std::nullopt);
}

void EventWin::clearReviveTime() { endDeath(); }

void EventWin::stopCountdowns() {
  // Dropping the clocks, not just clearing them, lets the next countDown take its first-time path
  // and bind new callbacks.
  for (auto* clock : {&activityTime_, &backTime_, &bigBackTime_}) {
    if (*clock) (*clock)->clearAll();
    *clock = nullptr;
  }
}

}  // namespace kesra::timedevent
