#pragma once

#include <vector>

#include "runtime/display/PixelBox.h"

namespace rt {

/// The places of a screen that need redrawing. Adding one takes the same time however many there are, and they come
/// back as strips that do not overlap and are low enough to stay in the processor's cache while they are painted.
class Damage {
 public:
  /// The screen's box starts at 0, 0.
  explicit Damage(const PixelBox& screen);

  void add(const PixelBox& box);
  /// Replaces the contents of `strips` and forgets the damage.
  void takeStrips(std::vector<PixelBox>& strips);

 private:
  static constexpr int kCellSide = 64;

  PixelBox screen_;
  int columns_;
  /// For each square of the screen, the box around the damage within it.
  std::vector<PixelBox> cells_;
  bool any_ = false;
};

}  // namespace rt
