#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/display/Node.h"
#include "runtime/display/Stage.h"
#include "support/driver/Driver.h"

namespace kesra::test {

/// How much of the middle third of an empty place's well stands out from the well itself, as the hint of what goes in
/// it does (a faint sword or gem), inside any frame that rims the place, by which a player tells an empty slot from a
/// hole in the window. A plain well gives about nothing; the place's own key names its well.
inline double hintInWell(Driver& player, const rt::Ref<rt::Node>& node) {
  if (!node) return 0;
  const rt::Rect box = node->getBounds(rt::stage());
  const rt::Rect middle{box.x + box.width / 3, box.y + box.height / 3, box.width / 3, box.height / 3};
  const auto pixels = player.pixelsIn(middle);
  if (pixels.empty()) return 0;
  const auto lightness = [](std::uint32_t rgb) {
    return (3 * (rgb >> 16 & 0xFF) + 6 * (rgb >> 8 & 0xFF) + (rgb & 0xFF)) / 10.0;
  };
  std::vector<double> lights;
  lights.reserve(pixels.size());
  for (const std::uint32_t rgb : pixels) lights.push_back(lightness(rgb));
  std::vector<double> sorted = lights;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
  const double plain = sorted[sorted.size() / 2];
  const auto apart =
      std::count_if(lights.begin(), lights.end(), [&](double light) { return std::abs(light - plain) > 12; });
  return static_cast<double>(apart) / static_cast<double>(lights.size());
}

inline double hintInWell(Driver& player, std::string_view well) { return hintInWell(player, player.find(well)); }

}  // namespace kesra::test
