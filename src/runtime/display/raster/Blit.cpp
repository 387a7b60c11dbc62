/*
 * Puts pixels on surfaces, choosing among three ways of doing it. drawImage() decides: a picture
 * kept at its own size goes to blendRows(), a stretched or turned one to pixman through
 * resample(), and one with perspective or very large coordinates to warp(). Colour changes beyond
 * fading pass through a Layer, which is recoloured before it is blended. layOf() makes the
 * own-size choice ahead of time and lay() carries it out. Pixels are premultiplied throughout.
 */
#include "runtime/display/raster/Blit.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "runtime/display/raster/BlendRows.h"
#include "runtime/display/raster/Effects.h"
#include "runtime/display/raster/PixelMath.h"

namespace rt::raster {
namespace {

/// pixman computes in 16.16 fixed point; a picture that needs larger numbers, or perspective, is warped by hand.
constexpr double kFixedPointLimit = 16384;

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

PixmanImage adoptImage(pixman_image_t* image) {
  if (image == nullptr) {
    throw std::bad_alloc();
  }
  return {image, &pixman_image_unref};
}

PixmanImage imageOf(const Surface& surface) {
  // The image borrows the surface's memory, so the pixels must outlive it. Its origin is the
  // corner of the box, wherever that lies in the plane.
  return adoptImage(pixman_image_create_bits(PIXMAN_a8r8g8b8, surface.box.width(), surface.box.height(), surface.pixels,
                                             surface.stride * static_cast<int>(sizeof(Pixel))));
}

PixmanImage imageOf(Pixel pixel) {
  // Widens 8 bits to 16 so that full stays full: 0xFF * 0x101 is 0xFFFF, and 0x80 becomes 0x8080.
  const auto channel = [pixel](int shift) { return static_cast<std::uint16_t>((pixel >> shift & 0xFF) * 0x101); };
  const pixman_color_t color{channel(16), channel(8), channel(0), channel(24)};
  return adoptImage(pixman_image_create_solid_fill(&color));
}

/// `sourceX` and `sourceY` give the source pixel that meets the target's first one.
void composite(pixman_op_t op, const Surface& target, const PixmanImage& source, int sourceX = 0, int sourceY = 0) {
  pixman_image_composite32(op, source.get(), nullptr, imageOf(target).get(), sourceX, sourceY, 0, 0, 0, 0,
                           target.box.width(), target.box.height());
}

void blendMirrorable(const Surface& target, const Surface& source, const ColorTransform& colors, bool mirrored,
                     const RunsView& runs = {}) {
  if (colors.onlyFades()) {
    blendRows(target, source, toLevel(colors.alphaMultiplier * 255), mirrored, runs);
    return;
  }
  Layer layer(target.box.intersected(source.box));
  blendRows(layer.surface(), source, 255, mirrored, runs);
  recolor(layer.surface(), colors);
  // The layer already holds the picture mirrored, so it must not be mirrored again. It gets no
  // runs, as those describe the source and recolouring may have made opaque pixels translucent.
  blendRows(target, layer.surface(), 255, false);
}

/// From the corner of `box`, over which an upright picture is stretched, to the corner of the source.
Transform stretchedBack(const Surface& source, const PixelBox& box, const Transform& direction) {
  // The scale comes from the snapped box, not from the transform. A source 100 wide over a box 50
  // wide gives 2; mirrored, it gives -2 with an offset of 100, so x = 0.5 reads at 99. The box
  // must not be empty, as its sides are divisors.
  const Rect size = toRect(source.box);
  return {std::copysign(size.width / box.width(), direction.a),
          0,
          0,
          std::copysign(size.height / box.height(), direction.d),
          direction.a < 0 ? size.width : 0,
          direction.d < 0 ? size.height : 0};
}

bool fitsFixedPoint(const Transform& back, const PixelBox& box) {
  const Rect limits{-kFixedPointLimit, -kFixedPointLimit, 2 * kFixedPointLimit, 2 * kFixedPointLimit};
  const Rect area = toRect({0, 0, box.width(), box.height()});
  return back.isAffine() && limits.contains(area) && limits.contains(back.map(area));
}

/// Gives `target` its part of a picture that lies in `box`. `back` leads from that box's corner to the source's.
void resample(pixman_op_t op, const Surface& target, const Surface& source, const PixelBox& box, const Transform& back,
              bool smooth) {
  const auto fixed = [](double value) { return pixman_double_to_fixed(value); };
  const pixman_transform_t toSource{{{fixed(back.a), fixed(back.c), fixed(back.tx)},
                                     {fixed(back.b), fixed(back.d), fixed(back.ty)},
                                     {0, 0, pixman_fixed_1}}};
  const PixmanImage image = imageOf(source);
  pixman_image_set_transform(image.get(), &toSource);
  // An upright picture fills its box, so smoothing at the edge repeats the border pixels instead
  // of fading them out. A turned one leaves corners of its box uncovered, and these must read as
  // transparent.
  pixman_image_set_repeat(image.get(), back.isUpright() ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
  pixman_image_set_filter(image.get(), smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
  // If the box starts at 10 and the target at 30, reading begins 20 pixels into the box, so a
  // picture drawn in parts joins up.
  composite(op, target, image, target.box.left - box.left, target.box.top - box.top);
}

Pixel pixelOrNothing(const Surface& source, int x, int y) {
  return source.box.contains({x, y, x + 1, y + 1}) ? *source.at(x, y) : 0;
}

/// `weight` is the share of `to`, out of 256.
Pixel mixed(Pixel from, Pixel to, unsigned weight) {
  // Two channels share one multiplication. With weights up to 256 a channel reaches at most 255 *
  // 256 = 0xFF00, which fits its 16 bits, so nothing carries into the neighbour.
  const auto mixPair = [weight](Pixel first, Pixel second) {
    return ((first & 0x00FF00FF) * (256 - weight) + (second & 0x00FF00FF) * weight) & 0xFF00FF00;
  };
  return mixPair(from, to) >> 8 | mixPair(from >> 8, to >> 8);
}

Pixel sample(const Surface& source, double x, double y, bool smooth) {
  const PixelBox& box = source.box;
  // Written as a negated test so that NaN is turned away too, before the casts to int below.
  if (!(x > box.left - 1 && x < box.right + 1 && y > box.top - 1 && y < box.bottom + 1)) {
    return 0;
  }
  // In 256ths of a pixel, counted from a little outside the box so that the cut rounds down.
  const double centre = smooth ? 0.5 : 0;
  // With smoothing, a point a quarter pixel inside the left edge gives (0.25 - 0.5 + 2) * 256 =
  // 448: column 448 / 256 - 2 = -1 from the edge, and a weight of 448 % 256 = 192 for the column
  // after it.
  const int fineX = static_cast<int>((x - centre - box.left + 2) * 256);
  const int fineY = static_cast<int>((y - centre - box.top + 2) * 256);
  const int column = fineX / 256 - 2 + box.left;
  const int row = fineY / 256 - 2 + box.top;
  if (!smooth) {
    return pixelOrNothing(source, column, row);
  }
  const auto along = [&](int line) {
    return mixed(pixelOrNothing(source, column, line), pixelOrNothing(source, column + 1, line), fineX % 256);
  };
  return mixed(along(row), along(row + 1), fineY % 256);
}

/// Fills `target` with `source` under any transform, perspective included.
void warp(const Surface& target, const Surface& source, const Transform& back, bool smooth) {
  for (int y = target.box.top; y < target.box.bottom; ++y) {
    Pixel* out = target.at(target.box.left, y);
    const double middleY = y + 0.5;
    for (int x = target.box.left; x < target.box.right; ++x, ++out) {
      const double middleX = x + 0.5;
      const double gain = 1 / (back.wx * middleX + back.wy * middleY + back.w);
      // A negative divisor puts the point behind the viewer; such pixels keep what they had.
      if (gain > 0) {
        *out = sample(source, (back.a * middleX + back.c * middleY + back.tx) * gain,
                      (back.b * middleX + back.d * middleY + back.ty) * gain, smooth);
      }
    }
  }
}

/// Whether an upright picture laid at `box` keeps its own size, unturned top to bottom, so that it is laid row by row.
bool isOwnSize(const PixelBox& box, const Surface& source, const Transform& transform) {
  return transform.d > 0 && box.width() == source.box.width() && box.height() == source.box.height();
}

}  // namespace

void fill(const Surface& target, Pixel pixel) {
  for (int y = target.box.top; y < target.box.bottom; ++y) {
    std::fill_n(target.at(target.box.left, y), target.box.width(), pixel);
  }
}

void blendColor(const Surface& target, Pixel pixel) {
  if (alphaOf(pixel) == 255) {
    fill(target, pixel);
  } else if (pixel != 0 && !target.box.empty()) {
    composite(PIXMAN_OP_OVER, target, imageOf(pixel));
  }
}

void copy(const Surface& target, const Surface& source) {
  const PixelBox box = target.box.intersected(source.box);
  for (int y = box.top; y < box.bottom; ++y) {
    std::copy_n(source.at(box.left, y), box.width(), target.at(box.left, y));
  }
}

void blend(const Surface& target, const Surface& source, const ColorTransform& colors) {
  blendMirrorable(target, source, colors, false);
}

PixelBox visibleBox(const Surface& source) {
  const auto rowIsClear = [&](int y) {
    const Pixel* row = source.at(source.box.left, y);
    return std::all_of(row, row + source.box.width(), [](Pixel pixel) { return pixel == 0; });
  };
  PixelBox box = source.box;
  while (box.top < box.bottom && rowIsClear(box.top)) ++box.top;
  while (box.bottom > box.top && rowIsClear(box.bottom - 1)) --box.bottom;
  // From here on some pixel is known not to be 0, so the column loops below are bound to meet it
  // and need no limits of their own.
  if (box.empty()) return {};
  const auto columnIsClear = [&](int x) {
    for (int y = box.top; y < box.bottom; ++y) {
      if (*source.at(x, y) != 0) return false;
    }
    return true;
  };
  while (columnIsClear(box.left)) ++box.left;
  while (columnIsClear(box.right - 1)) --box.right;
  return box;
}

void keepMasked(const Surface& target, const Surface& mask) {
  const PixelBox box = target.box.intersected(mask.box);
  if (!box.empty()) {
    // Multiplies the target by the mask's alpha. Both are clipped to the same box so that their
    // first pixels meet; target pixels outside the mask's box stay as they are.
    composite(PIXMAN_OP_IN_REVERSE, target.clipped(box), imageOf(mask.clipped(box)));
  }
}

void drawImage(const Surface& target, const Surface& source, const Transform& transform, const ColorTransform& colors,
               bool smooth, const RunsView& runs) {
  const bool upright = transform.isUpright();
  const Rect area = transform.map(toRect(source.box));
  const PixelBox box = upright ? snappedBox(area) : enclosingBox(area);
  const Surface shown = target.clipped(box);
  if (shown.box.empty()) {
    return;
  }
  if (upright && isOwnSize(box, source, transform)) {
    // The same pixels are given a box at their new place, and the runs move by the same distance
    // to keep matching them.
    blendMirrorable(shown, {source.pixels, source.stride, box}, colors, transform.a < 0,
                    runs.moved(box.left - source.box.left, box.top - source.box.top));
    return;
  }
  const auto back = transform.inverse();
  if (!back) return;
  // The turned case goes from the box's corner to the target's plane, on to the source's plane,
  // and from there to the source's corner.
  const Transform cornerToCorner = upright ? stretchedBack(source, box, transform)
                                           : Transform::translation(box.left, box.top)
                                                 .then(*back)
                                                 .then(Transform::translation(-source.box.left, -source.box.top));
  const bool fits = fitsFixedPoint(cornerToCorner, box);
  if (fits && colors == ColorTransform{}) {
    resample(PIXMAN_OP_OVER, shown, source, box, cornerToCorner, smooth);
    return;
  }
  Layer layer(shown.box);
  if (fits) {
    // SRC overwrites the layer, so it holds the picture's own pixels, alpha included, for the
    // blend below.
    resample(PIXMAN_OP_SRC, layer.surface(), source, box, cornerToCorner, smooth);
  } else {
    warp(layer.surface(), source, *back, smooth);
  }
  blend(shown, layer.surface(), colors);
}

std::optional<Lay> layOf(const Surface& source, const Transform& transform, const ColorTransform& colors,
                         const RunsView& runs) {
  // These are the conditions of drawImage()'s own-size path and one more: a Lay carries a level
  // but no other colour change. Keep the two in step, or pictures will land differently.
  if (!transform.isUpright() || !colors.onlyFades()) return std::nullopt;
  const PixelBox box = snappedBox(transform.map(toRect(source.box)));
  if (!isOwnSize(box, source, transform)) return std::nullopt;
  return Lay{{source.pixels, source.stride, box},
             runs.moved(box.left - source.box.left, box.top - source.box.top),
             toLevel(colors.alphaMultiplier * 255),
             transform.a < 0};
}

void lay(const Surface& target, const Lay& lay) {
  // A copied lay ignores its level, mirroring and runs. layOf() leaves the flag unset.
  if (lay.copied) {
    copy(target, lay.source);
  } else {
    blendRows(target, lay.source, lay.level, lay.mirrored, lay.runs);
  }
}

}  // namespace rt::raster
