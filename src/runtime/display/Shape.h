#pragma once

#include "runtime/display/Graphics.h"
#include "runtime/display/Node.h"

namespace rt {

/// A vector drawing without children. Pointer events on it are its parent's.
class Shape : public Node {
 public:
  Graphics& graphics() { return graphics_; }

 protected:
  std::optional<Rect> ownBounds() const override { return graphics_.bounds(); }
  bool ownShapeContains(Point point) const override { return graphics_.contains(point); }
  bool ownShapeIsBox() const override { return graphics_.isBox(); }
  void paintOwn(Canvas& canvas) override;

 private:
  Graphics graphics_{*this};
};

}  // namespace rt
