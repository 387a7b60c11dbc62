#pragma once

#include "engine/display/Graph.h"

namespace kesra {

class StateImage;

/// The frame that shows an item's quality. It takes no pointer input.
class QualityImage : public Graph {
 public:
  /// A bare frame on its first picture, in which state q - 1 shows quality q.
  static rt::Ref<StateImage> makeFrame();

  /// 0 until set. Values below 1 are ignored.
  int quality() const { return quality_; }
  void setQuality(int quality);

 protected:
  void onMade() override;
  rt::Ref<Graph> makeClone() const override;

 private:
  rt::Ref<StateImage> frame_;
  int quality_ = 0;
};

namespace DisplayHelper {

/// Adds a `QualityImage` named "borderimg", centred on the slot's size plus `gap`.
void initQualityBorder(const rt::Ref<rt::Container>& slot, double gap = 0);
/// Does nothing for a slot without that border.
void showQualit(const rt::Ref<rt::Container>& slot, int quality);

}  // namespace DisplayHelper
}  // namespace kesra
