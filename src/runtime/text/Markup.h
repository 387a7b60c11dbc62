#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

/// Makes a text safe to put into markup, between tags or in an attribute: it shows exactly as it is.
/// Everything that a player wrote goes through this.
std::string escapeMarkup(std::string_view text);

/// Turns entities ("&lt;", "&#20013;", "&#x4E2D;") back into characters; unknown ones stay as they are.
std::string unescapeMarkup(std::string_view markup);

/// The markup in a font tag of that colour. It is not escaped.
std::string inColor(std::uint32_t color, std::string_view markup);

}  // namespace rt
