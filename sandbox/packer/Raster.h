#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// A picture in premultiplied ARGB.
class Raster {
 public:
  Raster(int width, int height);

  static Raster fromSvg(const std::string& svg, int width, int height);

  Area bounds() const { return {0, 0, width_, height_}; }
  /// The smallest area, never empty, that holds everything visible.
  Area visibleArea() const;
  void paste(const Raster& source, const Area& from, int x, int y);
  std::string png() const;

 private:
  size_t indexOf(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }

  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
};

}  // namespace sandbox
