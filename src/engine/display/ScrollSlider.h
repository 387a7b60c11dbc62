#pragma once

#include "engine/display/Slider.h"

namespace kesra {

/// The slider inside a scroll bar: the handle's length shows the visible share of the content, the minimum lies at the
/// left or top, and a press on the track moves by a page.
class ScrollSlider : public Slider {
 public:
  using Slider::Slider;

  /// The handle's share of the track, at most 1.
  double thumbPercent() const { return thumbPercent_; }
  void setThumbPercent(double share);
  int pageSize() const { return pageSize_; }
  void setPageSize(int pageSize);

  /// The track shows unless `index` is 0.
  void toggleBack(int index) { back_->setVisible(index != 0); }
  void setThumbIcon(const rt::Ref<Texture>& texture);
  /// Skins the handle, or with an empty list makes it plain, from the next draw.
  void updateStyle(const TextureList& textures) override;

 protected:
  void initComponent() override;
  void drawHandle() override;
  double handleLength() const override { return handleLength_; }
  bool isReversed() const override { return false; }
  void onTrackPress(double pointer) override;

 private:
  void drawSkinnedHandle();
  void drawPlainHandle();

  double thumbPercent_ = 1;
  double handleLength_ = 0;
  int pageSize_ = 1;
  bool isInStyle_ = false;
};

}  // namespace kesra
