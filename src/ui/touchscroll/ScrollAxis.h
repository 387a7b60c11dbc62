#pragma once

namespace kesra::touchscroll {

/// What the controller and the indicator know of one direction.
struct ScrollAxis {
  bool scrollEnabled = true;
  double content = 0;
  double view = 0;

  bool overflows() const { return content > view; }
};

}  // namespace kesra::touchscroll
