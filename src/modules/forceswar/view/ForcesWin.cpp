#include "modules/forceswar/view/ForcesWin.h"

#include "runtime/tween/Tween.h"
#include "ui/win/Win.h"

namespace kesra::forceswar {

ForcesWin::ForcesWin(std::string_view layout, Look look) : layout_(layout), look_(look) {}

void ForcesWin::onMade() {
  BaseWin::onMade();
  win_ = Core::win().get(layout_, {this, &ForcesWin::layoutBuilt});
  addChild(win_);
  if (look_.startsHidden) BaseWin::setVisible(false);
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
