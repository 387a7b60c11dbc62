/*
 * Makes the window on first request and returns that same one until dropWin releases it, so even
 * presetIOSclean creates a window when there is none.
 */
#include "modules/fishing/view/FishingPanel.h"

#include "modules/fishing/view/FishingWin.h"

namespace kesra::fishing {

const rt::Ref<FishingWin>& FishingPanel::fishingWin() {
  if (!window_) {
    window_ = rt::make<FishingWin>();
    addChild(window_);
  }
  return window_;
}

void FishingPanel::dropWin() {
  if (!window_) return;
  window_->removeFromParent();
  window_ = nullptr;
}

void FishingPanel::presetIOSclean(rt::Callback<> clean) { fishingWin()->presetIOSclean(std::move(clean)); }

}  // namespace kesra::fishing
