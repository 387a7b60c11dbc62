#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace rt {
class Bitmap;
class Shape;
}  // namespace rt

namespace kesra {

/// One shard of the broken glass: a polygon that shows its piece of a picture.
class GlassInfo : public Sprite {
 public:
  GlassInfo();

  /// Counter-clockwise on the screen, for the area to be positive.
  void setVector(std::vector<rt::Point> vertices);
  const std::vector<rt::Point>& getVector() const { return vertices_; }
  int getArea() const { return area_; }

  /// Cuts across two long edges. When no two edges are found, the halves stay empty.
  void randomSplit(GlassInfo& first, GlassInfo& second) const;
  void drawGlassPic(const rt::Ref<rt::Bitmap>& picture);
  /// Puts the origin in the shard's middle, and aims the shard away from the middle of a picture of that size.
  void initStartPoint(int pictureWidth, int pictureHeight);
  /// One step of the fall.
  void move();

  // Per step.
  double m_XSpeed = 0, m_YSpeed = 0;
  double m_RotationSpeed = 0;
  double m_ScaleXSpeed = 0, m_ScaleYSpeed = 0;

 private:
  std::vector<rt::Point> vertices_;
  int area_ = 0;
  const rt::Ref<rt::Shape> shape_;
};

}  // namespace kesra
