/*
 * Greets the player with a short animation: a panel fades in, a logo spins to rest, and a figure
 * and a button slide to the positions that init stored. The button gets its click handler and its
 * entry in the role's display list only when its slide has ended, so control runs from init
 * through show and onButtonArrived to onStart. The click removes both again, posts the started
 * step and hides the window.
 */
#include "modules/script/view/NewWelcome.h"

#include <cmath>
#include <numbers>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "engine/FZObj.h"
#include "runtime/core/App.h"
#include "runtime/display/InputEvents.h"
#include "runtime/host/Host.h"
#include "runtime/tween/Tween.h"
#include "ui/utils/LoginTimesHelper.h"

namespace kesra::script {
namespace {

constexpr char kStartAnchor[] = "2402";
constexpr int kStartedStep = 1002;
constexpr double kSpinMs = 1000, kSpinScale = 2;

}  // namespace

NewWelcome::NewWelcome() : BaseWin("NewWelcome") {}

void NewWelcome::init() {
  BaseWin::init();
  setMode(true);
  panel_ = widget("welcomePanle");
  logo_ = widget("logo");
  dudu_ = widget("dudu");
  button_ = widget("returnbtn");
  duduHome_ = dudu_->position();
  buttonHome_ = button_->position();
  show();
}

void NewWelcome::show() {
  // The widgets and home positions used below exist only after init, which ends by calling show
  // itself.
  if (!isInit()) return;
  setVisible(true);
  rt::finishChildTweens(this);
  panel_->setAlpha(0);
  rt::tween(panel_, rt::Seconds(2), {.alpha = 1}, {.ease = rt::ease::linear});
  playRotation(logo_);
  dudu_->setX(-dudu_->width());
  rt::tween(dudu_, rt::Seconds(2), {.x = duduHome_.x}, {.ease = rt::ease::elasticOut});
  button_->setX(FZObj::getInstance()->stageWidth);
  rt::tween(button_, rt::Seconds(2), {.x = buttonHome_.x},
            {.ease = rt::ease::elasticOut, .onComplete = {this, &NewWelcome::onButtonArrived}});
}

void NewWelcome::hide() { setVisible(false); }

void NewWelcome::playRotation(const rt::Ref<rt::Node>& widget) {
  widget->setScale(kSpinScale);
  widget->setRotation(360);
  // A widget has at most one spin. Spinning it again restarts its clock instead of leaving two
  // entries that both set its scale.
  std::erase_if(spins_, [&widget](const Spin& spin) { return spin.widget == widget; });
  spins_.push_back({widget, static_cast<double>(rt::host().elapsedMs())});
  FZObj::getInstance()->addFrameHandler({this, &NewWelcome::onSpinFrame});
}

void NewWelcome::onSpinFrame() {
  const double now = static_cast<double>(rt::host().elapsedMs());
  std::erase_if(spins_, [now](const Spin& spin) {
    const double t = now - spin.startMs;
    if (t > kSpinMs) {
      spin.widget->setScale(1);
      spin.widget->setRotation(0);
      return true;
    }
    // p falls from 1 to 0 over the spin and d is a damped swing. At 500 ms p is 0.5 and d about
    // 0.088, giving a scale of 1.088 and a rotation of about 32 degrees.
    const double p = 1 - t / kSpinMs;
    const double d = p * p * p * std::cos((1 - p) * 4.5 * std::numbers::pi);
    spin.widget->setScale(1 + (kSpinScale - 1) * d);
    spin.widget->setRotation(d * 360);
    return false;
  });
  if (spins_.empty()) FZObj::getInstance()->removeFrameHandler({this, &NewWelcome::onSpinFrame});
}

void NewWelcome::onButtonArrived() {
  role()->displayList->put(kStartAnchor, button_);
  button_->on(rt::Click, {this, &NewWelcome::onStart});
}

void NewWelcome::onStart(rt::PointerEvent&) {
  role()->displayList->remove(kStartAnchor);
  LoginTimesHelper::getInstance()->postFlagId(kStartedStep);
  button_->off(rt::Click, {this, &NewWelcome::onStart});
  hide();
}

}  // namespace kesra::script
