#pragma once

#include <string>
#include <string_view>

namespace rt {

/// What is left of `typed` under a pattern of accepted characters, such as "0-9a-z" or "^\u3000".
/// "-" makes a range, each "^" switches between accepting and refusing (a leading one starts from
/// everything), and "\" takes the next character literally. A refused Latin letter is tried in its other case.
std::u16string filterCharacters(std::u16string_view typed, std::u16string_view pattern);

}  // namespace rt
