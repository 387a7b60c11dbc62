#pragma once

#include "runtime/display/Damage.h"
#include "runtime/display/Node.h"
#include "runtime/display/Painter.h"

namespace rt {

class Bitmap;

/// The stage's pixels, kept up to date by redrawing only what changed.
///
/// A change marks its node and the way up to the root. render() follows the marks down, notes where the changed
/// nodes were and now are, and repaints those places, skipping every subtree that lies elsewhere.
class Screen {
 public:
  Screen(Node& root, Size size, double pixelRatio, std::uint32_t backgroundColor);

  const Ref<Bitmap>& bitmap() const { return bitmap_; }
  const std::vector<PixelBox>& render();

 private:
  /// `clip` holds all that can be seen of the node; `damaged` says that an ancestor is redrawn whole.
  void survey(Node& node, const Transform& parentToScreen, const PixelBox& clip, bool damaged);
  PixelBox surveyContent(Node& node, const Transform& transform, PixelBox clip, bool damaged);

  Node& root_;
  double pixelRatio_;
  std::uint32_t background_;
  Ref<Bitmap> bitmap_;
  PixelBox box_;
  Damage damage_;
  std::vector<PixelBox> redrawn_;
  Painter::Plan plan_;
};

}  // namespace rt
