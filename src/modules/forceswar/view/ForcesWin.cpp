#include "modules/forceswar/view/ForcesWin.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "runtime/tween/Tween.h"
#include "ui/win/Win.h"
#include "world/screen/ScenePanel.h"

namespace kesra::forceswar {

ForcesWin::ForcesWin(std::string_view layout, Look look) : layout_(layout), look_(look) {}

void ForcesWin::onMade() {
  BaseWin::onMade();
  win_ = Core::win().get(layout_, {this, &ForcesWin::layoutBuilt});
  addChild(win_);
  if (look_.startsHidden) BaseWin::setVisible(false);
  on(rt::EnterFrame, {this, &ForcesWin::keepOverChat});
}

// The chat box and the task tracer stand above the war's layer, and on a low screen they lie over the sign-up panel
// and the stakes and take their presses: the mouse build's tabs, input row and tracer lines, the touch builds' small
// view, its button and the tracer's fold over the window's left foot and right frame.
void ForcesWin::keepOverChat() {
  const auto screen = ScenePanel::instance();
  const auto layer = parent();
  if (!screen || !layer || layer.get() != screen->forcesWarCon.get()) return;
  screen->standForcesWarOverChat(std::ranges::any_of(layer->children(), [](const auto& child) {
    const auto* window = dynamic_cast<const ForcesWin*>(child.get());
    return window && window->standsOpenInTheMiddle();
  }));
}

void ForcesWin::setVisible(bool visible) {
  const bool hidden = !this->visible() || !parent() || fading_;
  if (visible && (hidden || !built_)) {
    // A fade that is still under way ends without hiding.
    fading_ = false;
    rt::killTweensOf(this);
    setAlpha(1);
    BaseWin::setVisible(true);
    win_->open({this, &ForcesWin::opened});
    return;
  }
  if (visible && !look_.toggles) return;
  if (!look_.fades) return BaseWin::setVisible(false);
  if (!hidden) fadeOut();
}

bool ForcesWin::standsOpenInTheMiddle() const { return look_.centred && visible() && win_ && win_->visible(); }

void ForcesWin::toFront() {
  if (const auto container = parent()) container->setChildIndex(this, container->numChildren() - 1);
}

void ForcesWin::fadeOut() {
  fading_ = true;
  rt::tween(this, rt::Seconds(kFadeSeconds), {.alpha = 0},
            {.ease = rt::ease::linear, .onComplete = {this, &ForcesWin::faded}});
}

void ForcesWin::faded() {
  if (!fading_) return;
  fading_ = false;
  BaseWin::setVisible(false);
  setAlpha(1);
}

void ForcesWin::layoutBuilt() {
  if (look_.centred) {
    win_->setLayout();
    win_->setMode(true);
  }
  build();
  built_ = true;
}

void ForcesWin::opened() {
  if (built_) openComplete();
}

}  // namespace kesra::forceswar
