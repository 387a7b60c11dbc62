#pragma once

#include <vector>

#include "engine/display/Graph.h"

namespace rt {
class Bitmap;
class Shape;
}  // namespace rt

namespace kesra {

/// A horizontal strip: a left cap, a tiled middle and a right cap, any of which may be absent.
class Scale3Image : public Graph {
 public:
  Scale3Image();

  /// Appends the three to the sources and draws. Only the first three sources are ever shown.
  void addBarSource(rt::Ref<rt::Bitmap> left, rt::Ref<rt::Bitmap> middle = nullptr,
                    rt::Ref<rt::Bitmap> right = nullptr);
  /// Takes the pictures that another strip shows.
  void addSourcesOf(const Scale3Image& other);
  const std::vector<rt::Ref<rt::Bitmap>>& barListSource() const { return sources_; }

  /// The size of the middle. A draw turns 0 into the size of the middle picture.
  double mbWidth() const { return middleSize_.width; }
  void setMbWidth(double width);
  double mbHeight() const { return middleSize_.height; }
  void setMbHeight(double height);

  void update();

  /// With the same pictures, and a middle of its picture's size.
  rt::Ref<Scale3Image> clone() const { return makeClone().cast<Scale3Image>(); }
  void dispose() override;

 protected:
  void onMade() override;
  rt::Ref<Graph> makeClone() const override;

 private:
  rt::Ref<rt::Shape> left_, middle_, right_;
  std::vector<rt::Ref<rt::Bitmap>> sources_;
  rt::Size middleSize_;
};

}  // namespace kesra
