#pragma once

#include <cstdint>
#include <optional>

namespace rt {
class Xml;
}

namespace kesra {

/// The glow that an atlas bakes into its textures.
struct FilterVO {
  std::uint32_t color = 0;
  double alpha = 0;
  double blurX = 0;
  double blurY = 0;
  double stength = 0;
  int quality = 0;
  bool inner = false;
  bool knockOut = false;

  /// None unless the element's `isflash` is 1 and its `fv` holds exactly eight values.
  static std::optional<FilterVO> parset(const rt::Xml& atlas);

  bool operator==(const FilterVO&) const = default;
};

}  // namespace kesra
