#pragma once

#include "runtime/display/Shape.h"
#include "ui/touchscroll/ScrollAxis.h"

namespace kesra::touchscroll {

/// The thin bars that show where moving content is.
class ScrollBar : public rt::Shape {
 public:
  static constexpr double paddingValue = 10;
  static constexpr double lineStroke = 10;

  ScrollAxis horizontal, vertical;

  /// Draws the bars for a position of the content.
  void update(double scrollX, double scrollY);
  /// Fades them out.
  void clear();

 private:
  void drawBar(const ScrollAxis& axis, double scroll, rt::Point origin, rt::Point direction);
  void onFaded();
};

}  // namespace kesra::touchscroll
