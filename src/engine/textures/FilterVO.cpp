/*
 * Reads an atlas's glow from comma-separated values whose meaning depends on their position alone.
 */
#include "engine/textures/FilterVO.h"

#include "runtime/codec/Xml.h"
#include "runtime/core/Text.h"
#include "runtime/core/Value.h"

namespace kesra {

std::optional<FilterVO> FilterVO::parset(const rt::Xml& atlas) {
  const auto values = rt::text::split(atlas.attr("fv"), ",");
  // The count is checked before any value is read, so indexes 0 to 7 exist below.
  if (atlas.integer("isflash") != 1 || values.size() != 8) return std::nullopt;
  return FilterVO{.color = rt::toUint(values[0]),
                  .alpha = rt::toNumber(values[1]),
                  .blurX = rt::toNumber(values[2]),
                  .blurY = rt::toNumber(values[3]),
                  .stength = rt::toNumber(values[4]),
                  .quality = rt::toInt(values[5]),
                  .inner = rt::toNumber(values[6]) == 1,
                  .knockOut = rt::toNumber(values[7]) == 1};
}

}  // namespace kesra
