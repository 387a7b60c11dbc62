#pragma once

#include "engine/display/Graph.h"

namespace rt {
class Bitmap;
class Shape;
}  // namespace rt

namespace kesra {

class Scale3Image;

/// The progress bar: a background, a fill that is revealed from the left, and a foreground, each a three-part strip.
class CLoading : public Graph {
 public:
  CLoading();

  void addBgSource(rt::Ref<rt::Bitmap> left, rt::Ref<rt::Bitmap> middle = nullptr, rt::Ref<rt::Bitmap> right = nullptr);
  void addBarSource(rt::Ref<rt::Bitmap> left, rt::Ref<rt::Bitmap> middle, rt::Ref<rt::Bitmap> right);
  void addForeSource(rt::Ref<rt::Bitmap> left, rt::Ref<rt::Bitmap> middle = nullptr,
                     rt::Ref<rt::Bitmap> right = nullptr);

  /// The size of the fill's middle part; 0 means that of its picture.
  double mbWidth() const;
  void setMbWidth(double width);
  double mbHeight() const;
  void setMbHeight(double height);
  /// Where the next `update` puts the fill.
  double startX() const { return start_.x; }
  void setStartX(double x) { start_.x = x; }
  double startY() const { return start_.y; }
  void setStartY(double y) { start_.y = y; }
  /// Stored for the layout; nothing in the bar depends on it.
  bool repeat() const { return repeat_; }
  void setRepeat(bool repeat) { repeat_ = repeat; }

  /// Lays the bar out, keeping the percentage.
  void update();
  /// Shows the fill up to a percentage, cut to a whole number and held within 0 to 100. It is measured from the bar's
  /// origin, not from the fill's left end.
  void gotoAndStop(double percent);
  int percent() const;

  /// With the same pictures and middle size, at the default offset, and full.
  rt::Ref<CLoading> clone() const { return makeClone().cast<CLoading>(); }
  void dispose() override;

 protected:
  void onMade() override;
  rt::Ref<Graph> makeClone() const override;

 private:
  rt::Ref<Scale3Image> background_, fill_, foreground_;
  rt::Ref<rt::Shape> reveal_;
  rt::Point start_{3, 0};
  bool repeat_ = false;
};

}  // namespace kesra
