#include "runtime/display/raster/Effects.h"

#include <cmath>
#include <numbers>

#include "runtime/display/raster/PixelMath.h"

namespace rt::raster {
namespace {

constexpr double kWidestBlur = 255;
constexpr double kFarthestShadow = 255;
constexpr int kMostPasses = 15;

template <class Change>
void changeEachPixel(const Surface& surface, Change change) {
  for (int y = surface.box.top; y < surface.box.bottom; ++y) {
    Pixel* row = surface.at(surface.box.left, y);
    for (int x = 0; x < surface.box.width(); ++x) {
      row[x] = change(row[x]);
    }
  }
}

struct Channels {
  double red, green, blue, alpha;

  static Channels of(Pixel pixel) {
    const double alpha = alphaOf(pixel);
    const double gain = 255 / alpha;
    return {(pixel >> 16 & 0xFF) * gain, (pixel >> 8 & 0xFF) * gain, (pixel & 0xFF) * gain, alpha};
  }
  Pixel pixel() const {
    return premultiplied(toLevel(alpha) << 24 | toLevel(red) << 16 | toLevel(green) << 8 | toLevel(blue));
  }
};

/// A box blur of any real width: the two outermost samples count in part.
class BoxKernel {
 public:
  BoxKernel(double width, double scale) {
    const double side = width * scale > 1 ? (std::min(width, kWidestBlur) * scale - 1) / 2 : 0;
    radius_ = static_cast<int>(side);
    edgeWeight_ = static_cast<float>(side - radius_);
    gain_ = static_cast<float>(1 / (2 * side + 1));
  }

  int reach() const { return radius_ + (edgeWeight_ > 0 ? 1 : 0); }

  /// Blurs `lanes` interleaved lines of `count` samples each; beyond their ends lies zero.
  void run(std::uint8_t* samples, int count, int lanes) {
    if (reach() == 0) {
      return;
    }
    const std::ptrdiff_t step = lanes;
    const std::ptrdiff_t border = (radius_ + 1) * step;
    padded_.assign(count * step + 2 * border, 0);
    std::copy_n(samples, count * step, padded_.begin() + border);
    sums_.assign(lanes, 0);
    int* __restrict sums = sums_.data();
    for (std::ptrdiff_t line = step; line < 2 * border; line += step) {
      for (int lane = 0; lane < lanes; ++lane) {
        sums[lane] += padded_[line + lane];
      }
    }
    const float edgeWeight = edgeWeight_;
    const float gain = gain_;
    for (int i = 0; i < count; ++i) {
      std::uint8_t* __restrict out = samples + i * step;
      const std::uint8_t* before = padded_.data() + i * step;
      const std::uint8_t* after = before + 2 * border;
      for (int lane = 0; lane < lanes; ++lane) {
        const float edges = static_cast<float>(before[lane] + after[lane]) * edgeWeight;
        out[lane] = static_cast<std::uint8_t>((static_cast<float>(sums[lane]) + edges) * gain + .5f);
        sums[lane] += after[lane] - before[lane + step];
      }
    }
  }

 private:
  int radius_;
  float edgeWeight_;
  float gain_;
  std::vector<std::uint8_t> padded_;
  std::vector<int> sums_;
};

int passesOf(int quality) { return std::clamp(quality, 0, kMostPasses); }

/// Blurs tightly packed rows of `channels` bytes to a pixel.
void blur(std::uint8_t* bytes, const PixelBox& box, int channels, const BlurFilter& filter, double scale) {
  BoxKernel across(filter.blurX, scale);
  BoxKernel down(filter.blurY, scale);
  const int rowBytes = box.width() * channels;
  for (int pass = 0; pass < passesOf(filter.quality); ++pass) {
    for (std::ptrdiff_t y = 0; y < box.height(); ++y) {
      across.run(bytes + y * rowBytes, box.width(), channels);
    }
    down.run(bytes, box.height(), rowBytes);
  }
}

DropShadowFilter asShadow(const GlowFilter& glow) {
  return {0, 0, glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality, glow.inner, glow.knockout};
}

BlurFilter blurOf(const DropShadowFilter& shadow) { return {shadow.blurX, shadow.blurY, shadow.quality}; }

Reach offsetOf(const DropShadowFilter& shadow, double scale) {
  const double radians = shadow.angle * std::numbers::pi / 180;
  const double distance = std::clamp(shadow.distance, -kFarthestShadow, kFarthestShadow) * scale;
  if (!std::isfinite(radians + distance)) {
    return {};
  }
  return {static_cast<int>(std::lround(distance * std::cos(radians))),
          static_cast<int>(std::lround(distance * std::sin(radians)))};
}

Reach filterReach(const ColorMatrixFilter&, double) { return {}; }

Reach filterReach(const BlurFilter& filter, double scale) {
  const int passes = passesOf(filter.quality);
  return {BoxKernel(filter.blurX, scale).reach() * passes, BoxKernel(filter.blurY, scale).reach() * passes};
}

Reach filterReach(const DropShadowFilter& filter, double scale) {
  const Reach spread = filterReach(blurOf(filter), scale);
  const Reach offset = offsetOf(filter, scale);
  return {spread.x + std::abs(offset.x), spread.y + std::abs(offset.y)};
}

Reach filterReach(const GlowFilter& filter, double scale) { return filterReach(asShadow(filter), scale); }

void applyFilter(const Surface& surface, const ColorMatrixFilter& filter, double) {
  changeEachPixel(surface, [&filter](Pixel pixel) -> Pixel {
    if (alphaOf(pixel) == 0) {
      return 0;
    }
    const Channels in = Channels::of(pixel);
    const auto row = [&](int index) {
      const double* weights = &filter.matrix[index * 5];
      return in.red * weights[0] + in.green * weights[1] + in.blue * weights[2] + in.alpha * weights[3] + weights[4];
    };
    return Channels{row(0), row(1), row(2), row(3)}.pixel();
  });
}

void applyFilter(const Surface& surface, const BlurFilter& filter, double scale) {
  std::vector<Pixel> packed;
  packed.reserve(surface.box.area());
  changeEachPixel(surface, [&packed](Pixel pixel) { return packed.emplace_back(pixel); });
  blur(reinterpret_cast<std::uint8_t*>(packed.data()), surface.box, sizeof(Pixel), filter, scale);
  changeEachPixel(surface, [next = packed.begin()](Pixel) mutable { return *next++; });
}

/// The surface's alpha, moved and blurred as the shadow asks.
std::vector<std::uint8_t> silhouette(const Surface& surface, const DropShadowFilter& shadow, double scale) {
  const PixelBox& box = surface.box;
  const Reach offset = offsetOf(shadow, scale);
  const Surface moved = surface.moved(offset.x, offset.y).clipped(box);
  std::vector<std::uint8_t> plane(box.area());
  for (int y = moved.box.top; y < moved.box.bottom; ++y) {
    const Pixel* row = moved.at(moved.box.left, y);
    const std::ptrdiff_t start = std::ptrdiff_t{y - box.top} * box.width() + moved.box.left - box.left;
    std::transform(row, row + moved.box.width(), plane.begin() + start, alphaOf);
  }
  blur(plane.data(), box, 1, blurOf(shadow), scale);
  return plane;
}

void applyFilter(const Surface& surface, const DropShadowFilter& filter, double scale) {
  std::array<Pixel, 256> shades;
  for (int level = 0; level < 256; ++level) {
    const int depth = filter.inner ? 255 - level : level;
    shades[level] = toPixel(filter.color, std::min(depth * filter.strength / 255, 1.0) * filter.alpha);
  }
  const std::vector<std::uint8_t> plane = silhouette(surface, filter, scale);
  const bool showsObject = !filter.knockout && !filter.hideObject;
  changeEachPixel(surface, [&, next = plane.begin()](Pixel pixel) mutable {
    const Pixel shade = shades[*next++];
    if (filter.inner) {
      const Pixel inside = scaled(shade, alphaOf(pixel));
      return showsObject ? inside + scaled(pixel, 255 - alphaOf(shade)) : inside;
    }
    if (showsObject) {
      return over(pixel, shade);
    }
    return filter.knockout ? scaled(shade, 255 - alphaOf(pixel)) : shade;
  });
}

void applyFilter(const Surface& surface, const GlowFilter& filter, double scale) {
  applyFilter(surface, asShadow(filter), scale);
}

}  // namespace

void premultiply(std::span<std::uint32_t> colors) {
  for (std::uint32_t& color : colors) {
    color = premultiplied(color);
  }
}

void makeOpaque(const Surface& surface) {
  changeEachPixel(surface, [](Pixel pixel) { return pixel | kOpaque; });
}

Pixel recolored(Pixel pixel, const ColorTransform& colors) {
  if (alphaOf(pixel) == 0) {
    return 0;
  }
  const Channels in = Channels::of(pixel);
  return Channels{
      in.red * colors.redMultiplier + colors.redOffset, in.green * colors.greenMultiplier + colors.greenOffset,
      in.blue * colors.blueMultiplier + colors.blueOffset, in.alpha * colors.alphaMultiplier + colors.alphaOffset}
      .pixel();
}

void recolor(const Surface& surface, const ColorTransform& colors) {
  changeEachPixel(surface, [&colors](Pixel pixel) { return recolored(pixel, colors); });
}

Reach reachOf(const Filters& filters, double scale) {
  Reach total;
  for (const Filter& filter : filters) {
    const Reach reach = std::visit([&](const auto& f) { return filterReach(f, scale); }, filter);
    total.x += reach.x;
    total.y += reach.y;
  }
  return total;
}

void applyFilters(const Surface& surface, const Filters& filters, double scale) {
  if (surface.box.empty()) {
    return;
  }
  for (const Filter& filter : filters) {
    std::visit([&](const auto& f) { applyFilter(surface, f, scale); }, filter);
  }
}

}  // namespace rt::raster
