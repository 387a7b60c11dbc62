#pragma once

namespace rt {

/// A half-open range of UTF-16 units.
struct TextRange {
  int begin = 0;
  int end = 0;

  bool empty() const { return begin >= end; }
  int length() const { return end - begin; }
  bool contains(int index) const { return index >= begin && index < end; }
  bool operator==(const TextRange&) const = default;
};

}  // namespace rt
