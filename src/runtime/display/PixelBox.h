/*
 * Arithmetic on boxes of whole pixels. intersected() and grown() give the default box when there
 * is nothing left or nothing to grow, and united() ignores empty boxes, so a union can start from
 * PixelBox{}.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace rt {

/// A rectangle of whole pixels; `right` and `bottom` lie just outside it.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  // Widened before multiplying: 65536 by 65536 would not fit a 32-bit int.
  std::int64_t area() const { return empty() ? 0 : std::int64_t{width()} * height(); }

  // Compares edges only, so an empty box at 0,0 is not inside one from 10 to 20.
  bool contains(const PixelBox& other) const {
    return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
  }
  // Boxes that merely touch, such as 0 to 10 and 10 to 20, do not overlap.
  bool overlaps(const PixelBox& other) const {
    return top < other.bottom && other.top < bottom && left < other.right && other.left < right;
  }
  PixelBox intersected(const PixelBox& other) const {
    const PixelBox common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
    return common.empty() ? PixelBox{} : common;
  }
  PixelBox united(const PixelBox& other) const {
    if (empty() || other.empty()) {
      return empty() ? other : *this;
    }
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  PixelBox moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  PixelBox grown(int dx, int dy) const {
    return empty() ? PixelBox{} : PixelBox{left - dx, top - dy, right + dx, bottom + dy};
  }

  bool operator==(const PixelBox&) const = default;
};

}  // namespace rt
