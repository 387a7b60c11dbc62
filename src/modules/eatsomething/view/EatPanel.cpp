/*
 * Builds the window and adds it as a child when first asked; after a drop, the next request makes
 * a new one.
 */
#include "modules/eatsomething/view/EatPanel.h"

#include "modules/eatsomething/view/EatWin.h"

namespace kesra::eatsomething {

const rt::Ref<EatWin>& EatPanel::eatWin() {
  if (!window_) {
    window_ = rt::make<EatWin>();
    addChild(window_);
  }
  return window_;
}

void EatPanel::dropWin() {
  if (!window_) return;
  window_->removeFromParent();
  window_ = nullptr;
}

}  // namespace kesra::eatsomething
