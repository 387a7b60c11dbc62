/*
 * Reads a gain text into pairs, kept in the text's order, and looks them up by kind.
 */
#include "modules/ship/model/ShipGain.h"

#include "runtime/core/Text.h"
#include "runtime/core/Value.h"

namespace kesra::ship {

ShipGain ShipGain::parse(std::string_view text) {
  ShipGain gain;
  for (const auto& pair : rt::text::split(text, ";")) {
    if (pair.empty()) continue;
    const auto parts = rt::text::split(pair, ",");
    // A pair without a comma gets experience 0: "3;1,20" gives (3, 0) and (1, 20).
    gain.pairs.emplace_back(rt::toInt(parts.at(0)), parts.size() > 1 ? rt::toNumber(parts[1]) : 0);
  }
  return gain;
}

double ShipGain::ofKind(int kind) const {
  double found = 0;
  for (const auto& [pairKind, experience] : pairs) {
    // No early exit, so the last match wins: for "1,20;1,50", kind 1 yields 50.
    if (pairKind == kind) found = experience;
  }
  return found;
}

}  // namespace kesra::ship
