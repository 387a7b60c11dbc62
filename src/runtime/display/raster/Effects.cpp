/*
 * Changes the pixels of a surface in place: colour matrices, blurs, drop shadows and glows,
 * besides premultiplying and recolouring. applyFilters() runs a list in order, so a filter sees
 * what the one before it left. reachOf() works out from the same kernels and offsets how far the
 * list spreads a picture; a caller that wants the whole spread must leave that much room around it
 * first, since what passes the box's edge is lost. A glow is handled as a shadow without offset,
 * and shadows share the box blur with the blur filter.
 */
#include "runtime/display/raster/Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/display/raster/PixelMath.h"

namespace rt::raster {
namespace {

constexpr double kWidestBlur = 255;
constexpr double kFarthestShadow = 255;
// At worst, a channel divided by alpha 1 reaches 255 * 255 = 65025, and three of those at this
// weight add up to about 800 million, which an int holds.
constexpr double kHeaviestWeight = 4096;
constexpr int kMostPasses = 15;

// Goes row by row from the top, left to right. Callers rely on that order: their `change` may step
// through a packed plane alongside, and one object serves the whole surface.
template <class Change>
void changeEachPixel(const Surface& surface, Change change) {
  const int width = surface.box.width();
  for (int y = surface.box.top; y < surface.box.bottom; ++y) {
    Pixel* row = surface.at(surface.box.left, y);
    for (int x = 0; x < width; ++x) {
      row[x] = change(row[x]);
    }
  }
}

/// A colour matrix whose weights are held so small that no sum overflows an int.
using Weights = std::array<float, 20>;

Weights weightsOf(const std::array<double, 20>& matrix) {
  Weights weights;
  std::ranges::transform(matrix, weights.begin(), [](double weight) {
    return std::isnan(weight) ? 0.f : static_cast<float>(std::clamp(weight, -kHeaviestWeight, kHeaviestWeight));
  });
  return weights;
}

// Free of branches, so that the compiler does several pixels at once.
#if defined(__x86_64__)
[[gnu::target_clones("avx2", "default")]]
#endif
void mixChannelsOfRow(Pixel* row, int count, const Weights weights) {
  for (int x = 0; x < count; ++x) {
    const int pixel = static_cast<int>(row[x]);
    const int alpha = pixel >> 24 & 0xFF;
    // Undoes the premultiplication: alpha 128 with red 64 gives 127.5. Alpha 0 counts as 1 here to
    // avoid dividing by zero.
    const float gain = 255.f / static_cast<float>(std::max(alpha, 1));
    const float red = static_cast<float>(pixel >> 16 & 0xFF) * gain;
    const float green = static_cast<float>(pixel >> 8 & 0xFF) * gain;
    const float blue = static_cast<float>(pixel & 0xFF) * gain;
    const auto mixed = [&](int channel) __attribute__((always_inline)) {
      const float* w = &weights[channel * 5];
      const float level = red * w[0] + green * w[1] + blue * w[2] + static_cast<float>(alpha) * w[3] + w[4];
      return static_cast<Pixel>(std::min(std::max(static_cast<int>(level + .5f), 0), 255));
    };
    // Premultiplies again with the new alpha. The factor min(alpha, 1) is 0 for wholly transparent
    // pixels, so an alpha offset cannot make a picture's empty surroundings visible.
    row[x] = scaled(kOpaque | mixed(0) << 16 | mixed(1) << 8 | mixed(2), mixed(3) * std::min(alpha, 1));
  }
}

void mixChannels(const Surface& surface, const std::array<double, 20>& matrix) {
  const Weights weights = weightsOf(matrix);
  for (int y = surface.box.top; y < surface.box.bottom; ++y) {
    mixChannelsOfRow(surface.at(surface.box.left, y), surface.box.width(), weights);
  }
}

/// A box blur of any real width: the two outermost samples count in part.
class BoxKernel {
 public:
  BoxKernel(double width, double scale) {
    // A width of 4 at scale 1 gives a side of 1.5: radius 1, edge weight 0.5 and gain 1/4, so
    // three whole samples and two halves make up the 4. A scaled width of 1 or less, or NaN, blurs
    // nothing.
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
    // Results go back into `samples`, so the input is read from a copy. Its border is one line
    // wider than the radius, so the window's outermost samples can be read without bounds checks.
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
        // Slides the window on by one line: the sample ahead enters whole and the hindmost whole
        // one leaves. The cost per sample thus does not grow with the width.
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

/// Blurs the columns of tightly packed rows and then swaps rows with columns. Columns, because neighbouring ones can
/// be summed at once; done twice, it has blurred both ways.
template <class Sample>
void blurDownAndTranspose(std::vector<Sample>& samples, int width, int height, BoxKernel kernel, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    // Every byte is a lane, so the four channels of a Pixel are blurred apart: a row of 10 pixels
    // has 40 lanes.
    kernel.run(reinterpret_cast<std::uint8_t*>(samples.data()), height, width * static_cast<int>(sizeof(Sample)));
  }
  std::vector<Sample> turned(samples.size());
  Sample* out = turned.data();
  const Sample* in = samples.data();
  for (int x = 0; x < width; ++x) {
    for (std::ptrdiff_t y = 0; y < height; ++y) *out++ = in[y * width + x];
  }
  samples = std::move(turned);
}

template <class Sample>
void blur(std::vector<Sample>& samples, const PixelBox& box, const BlurFilter& filter, double scale) {
  const int passes = passesOf(filter.quality);
  blurDownAndTranspose(samples, box.width(), box.height(), BoxKernel(filter.blurY, scale), passes);
  // The samples are transposed by now, so width and height trade places. This second turn restores
  // the layout and is needed even when there are no passes.
  blurDownAndTranspose(samples, box.height(), box.width(), BoxKernel(filter.blurX, scale), passes);
}

DropShadowFilter asShadow(const GlowFilter& glow) {
  return {0, 0, glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality, glow.inner, glow.knockout};
}

BlurFilter blurOf(const DropShadowFilter& shadow) { return {shadow.blurX, shadow.blurY, shadow.quality}; }

Reach offsetOf(const DropShadowFilter& shadow, double scale) {
  const double radians = shadow.angle * std::numbers::pi / 180;
  const double distance = std::clamp(shadow.distance, -kFarthestShadow, kFarthestShadow) * scale;
  // std::lround has no defined result for NaN or infinity, so such a shadow stays unmoved.
  // Otherwise a distance of 4 at 45 degrees gives 2.83 both ways, rounded to 3.
  if (!std::isfinite(radians + distance)) {
    return {};
  }
  return {static_cast<int>(std::lround(distance * std::cos(radians))),
          static_cast<int>(std::lround(distance * std::sin(radians)))};
}

Reach filterReach(const ColorMatrixFilter&, double) { return {}; }

Reach filterReach(const BlurFilter& filter, double scale) {
  const int passes = passesOf(filter.quality);
  // A pass spreads what the last one has already spread: a width of 4 reaches 2 samples, so three
  // passes reach 6.
  return {BoxKernel(filter.blurX, scale).reach() * passes, BoxKernel(filter.blurY, scale).reach() * passes};
}

Reach filterReach(const DropShadowFilter& filter, double scale) {
  const Reach spread = filterReach(blurOf(filter), scale);
  const Reach offset = offsetOf(filter, scale);
  return {spread.x + std::abs(offset.x), spread.y + std::abs(offset.y)};
}

Reach filterReach(const GlowFilter& filter, double scale) { return filterReach(asShadow(filter), scale); }

void applyFilter(const Surface& surface, const ColorMatrixFilter& filter, double) {
  mixChannels(surface, filter.matrix);
}

void blurPixels(const Surface& surface, const BlurFilter& filter, double scale) {
  std::vector<Pixel> packed;
  packed.reserve(surface.box.area());
  // Copies the rows out tightly packed, as blur() needs them. The lambda hands back the same
  // pixel, so the surface does not change yet.
  changeEachPixel(surface, [&packed](Pixel pixel) { return packed.emplace_back(pixel); });
  blur(packed, surface.box, filter, scale);
  changeEachPixel(surface, [next = packed.begin()](Pixel) mutable { return *next++; });
}

void applyFilter(const Surface& surface, const BlurFilter& filter, double scale) {
  if (BoxKernel(filter.blurY, scale).reach() > 0) return blurPixels(surface, filter, scale);
  // A sideways blur mixes no rows, so it goes band by band, in buffers that stay in the cache.
  constexpr int kBandRows = 16;
  for (PixelBox band = surface.box; band.top < surface.box.bottom; band.top += kBandRows) {
    band.bottom = band.top + kBandRows;
    blurPixels(surface.clipped(band), filter, scale);
  }
}

/// The surface's alpha, moved and blurred as the shadow asks.
std::vector<std::uint8_t> silhouette(const Surface& surface, const DropShadowFilter& shadow, double scale) {
  const PixelBox& box = surface.box;
  const Reach offset = offsetOf(shadow, scale);
  // Moves the box, not the pixels. What leaves the surface is cut off, and places that nothing
  // moved onto stay 0 in the plane.
  const Surface moved = surface.moved(offset.x, offset.y).clipped(box);
  std::vector<std::uint8_t> plane(box.area());
  for (int y = moved.box.top; y < moved.box.bottom; ++y) {
    const Pixel* row = moved.at(moved.box.left, y);
    const std::ptrdiff_t start = std::ptrdiff_t{y - box.top} * box.width() + moved.box.left - box.left;
    std::transform(row, row + moved.box.width(), plane.begin() + start, alphaOf);
  }
  blur(plane, box, blurOf(shadow), scale);
  return plane;
}

void applyFilter(const Surface& surface, const DropShadowFilter& filter, double scale) {
  std::array<Pixel, 256> shades;
  for (int level = 0; level < 256; ++level) {
    // An inner shadow falls where the picture is missing, so the level is turned round.
    const int depth = filter.inner ? 255 - level : level;
    // Strength 2 takes a depth of 128 to 1.004, which is held at 1, so the shade is already full
    // at half coverage.
    shades[level] = toPixel(filter.color, std::min(depth * filter.strength / 255, 1.0) * filter.alpha);
  }
  // Must come before the surface is changed, as it reads the picture's alpha.
  const std::vector<std::uint8_t> plane = silhouette(surface, filter, scale);
  const bool showsObject = !filter.knockout && !filter.hideObject;
  changeEachPixel(surface, [&, next = plane.begin()](Pixel pixel) mutable {
    const Pixel shade = shades[*next++];
    if (filter.inner) {
      const Pixel inside = scaled(shade, alphaOf(pixel));
      // The shade takes a share of the pixel and the picture keeps the rest, so the alpha stays
      // about what it was.
      return showsObject ? inside + scaled(pixel, 255 - alphaOf(shade)) : inside;
    }
    if (showsObject) {
      return over(pixel, shade);
    }
    // A knockout leaves the shade just where the picture is not; a hidden object leaves all of it,
    // also where the picture was.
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
  if (colors.onlyFades()) return scaled(pixel, toLevel(colors.alphaMultiplier * 255));
  recolor({&pixel, 1, {0, 0, 1, 1}}, colors);
  return pixel;
}

void recolor(const Surface& surface, const ColorTransform& colors) {
  // Rows for red, green, blue and alpha, with five entries to a row: four weights, then an offset
  // on the 0 to 255 scale.
  mixChannels(surface, {colors.redMultiplier,
                        0,
                        0,
                        0,
                        colors.redOffset,  //
                        0,
                        colors.greenMultiplier,
                        0,
                        0,
                        colors.greenOffset,  //
                        0,
                        0,
                        colors.blueMultiplier,
                        0,
                        colors.blueOffset,  //
                        0,
                        0,
                        0,
                        colors.alphaMultiplier,
                        colors.alphaOffset});
}

Reach reachOf(const Filters& filters, double scale) {
  Reach total;
  for (const Filter& filter : filters) {
    const Reach reach = std::visit([&](const auto& f) { return filterReach(f, scale); }, filter);
    // Reaches add up, because a filter works on the spread-out result of the one before.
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
