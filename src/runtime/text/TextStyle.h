#pragma once

#include <cstdint>
#include <string>

#include "runtime/text/TextFormat.h"

namespace rt {

/// The whole look of one character: a TextFormat with nothing left open.
struct TextStyle {
  std::string font = "_sans";
  double size = 12;
  std::uint32_t color = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::string url;
  TextAlign align = TextAlign::Left;
  double leading = 0;
  double letterSpacing = 0;

  /// Measures are brought into a range that can be drawn, since markup may come from other players.
  void apply(const TextFormat& format);
  TextFormat toFormat() const;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace rt
