/*
 * Drives a window's showing and fading, with shown_ as the wanted state that the late callbacks
 * opened and faded check before acting.
 */
#include "modules/sundry/view/SundryWin.h"

#include "runtime/tween/Tween.h"
#include "ui/win/Win.h"

namespace kesra::sundry {

void SundryWin::onMade() {
  BaseWin::onMade();
  if (!skinName_.empty()) {
    skin_ = Core::win().get(skinName_, {this, &SundryWin::initSkin});
    addChild(skin_);
  }
  BaseWin::setVisible(false);
}

void SundryWin::setShown(bool shown) {
  if (!skin_) return;
  // A show while the window is already shown, with its skin's dic set, falls through to the
  // fade-out, so the same call toggles.
  if (shown && (!shown_ || !skin_->dic)) {
    shown_ = true;
    BaseWin::setVisible(true);
    skin_->open({this, &SundryWin::opened});
    fadeIn();
    return;
  }
  if (!shown_) return;
  shown_ = false;
  rt::finishChildTweens(this);
  rt::tween(this, kFade, {.alpha = 0}, {.ease = rt::ease::linear, .onComplete = {this, &SundryWin::faded}});
}

void SundryWin::opened() {
  if (shown_) onOpened();
}

void SundryWin::faded() {
  // A show during the fade keeps the window.
  if (!shown_) BaseWin::setVisible(false);
}

}  // namespace kesra::sundry
