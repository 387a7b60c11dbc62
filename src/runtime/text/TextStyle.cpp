/*
 * Lays the properties that a format sets over a complete style, and turns a style back into a
 * format that sets all of them.
 */
#include "runtime/text/TextStyle.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr double kLargestMeasure = 400;

// NaN passes through a clamp, so it is caught first: it becomes 1 for a size and 0 for leading or
// letter spacing. Infinities end at the bounds.
double drawableMeasure(double value, double least) {
  return std::isnan(value) ? std::max(least, 0.0) : std::clamp(value, least, kLargestMeasure);
}

}  // namespace

void TextStyle::apply(const TextFormat& format) {
  if (format.font) font = *format.font;
  if (format.size) size = drawableMeasure(*format.size, 1);
  if (format.color) color = *format.color & 0xFFFFFF;
  if (format.bold) bold = *format.bold;
  if (format.italic) italic = *format.italic;
  if (format.underline) underline = *format.underline;
  if (format.url) url = *format.url;
  if (format.align) align = *format.align;
  if (format.leading) leading = drawableMeasure(*format.leading, -kLargestMeasure);
  if (format.letterSpacing) letterSpacing = drawableMeasure(*format.letterSpacing, -kLargestMeasure);
}

TextFormat TextStyle::toFormat() const {
  return {font, size, color, bold, italic, underline, url, align, leading, letterSpacing};
}

}  // namespace rt
