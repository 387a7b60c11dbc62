/*
 * Creates the window as a child when first asked, and keeps its reference after clear detaches it.
 */
#include "modules/rob/view/RobPanel.h"

#include "modules/rob/view/RobWin.h"

namespace kesra::rob {

const rt::Ref<RobWin>& RobPanel::robWin() {
  if (!robWin_) {
    robWin_ = rt::make<RobWin>();
    addChild(robWin_);
  }
  return robWin_;
}

void RobPanel::clear() {
  if (robWin_) robWin_->detach();
  detach();
}

}  // namespace kesra::rob
