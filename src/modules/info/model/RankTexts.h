#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kesra::info {

/// A whole number with `separator` between groups of three digits from the right: "1,234,567".
std::string groupDigits(double number, std::string_view separator);

/// One line for each property id of a rank's `Rank_Prop`, each ending in a line break: its description, "+" and its
/// value, a percentage or twice `Value_Min`. An id without a row gives an empty line.
std::vector<std::string> propertyLines(std::string_view rankProp);

/// The experience bar of a level: its frame and its text.
struct ExperienceBar {
  int percent = 0;
  std::string text;
};
ExperienceBar experienceBar(double exp, int level);

/// One entry of a rank's daily salary: type 1 silver, 16 training points, 0 none.
struct Salary {
  int type = 0;
  std::string amount;
};
std::vector<Salary> salaries(std::string_view rankBouns);

/// `#RRGGBB` of a table's colour text.
std::uint32_t colourOf(std::string_view rrggbb);

}  // namespace kesra::info
