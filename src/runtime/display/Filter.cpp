/*
 * Builds a saturation matrix by mixing each colour channel with a weighted grey, leaving alpha
 * alone.
 */
#include "runtime/display/Filter.h"

namespace rt {

ColorMatrixFilter ColorMatrixFilter::saturation(double amount) {
  constexpr double kLuminance[] = {0.212671, 0.715160, 0.072169};
  ColorMatrixFilter filter;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Each row's weights add up to 1, so greys keep their value.
      filter.matrix[row * 5 + column] = (1 - amount) * kLuminance[column] + (row == column ? amount : 0);
    }
  }
  return filter;
}

}  // namespace rt
