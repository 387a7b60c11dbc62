/*
 * Turns table text and raw numbers into the strings and frames that the information window draws.
 * Nothing is kept between calls: the property and experience texts look up their table rows, and
 * the other functions work from their arguments alone.
 */
#include "modules/info/model/RankTexts.h"

#include <algorithm>
#include <cmath>

#include "data/utils/XMLHelper.h"
#include "runtime/core/Text.h"
#include "runtime/core/Value.h"

namespace kesra::info {
namespace {

constexpr char kPropertySheet[] = "PropSystem_PropertyTemp";
constexpr char kExperienceSheet[] = "MonsterSystem_UpgradeExp";

/// The experience at which a level begins; a level without a row takes the row below.
double experienceAt(int level) {
  rt::Value row = XMLHelper::findData(kExperienceSheet, level);
  if (!row) row = XMLHelper::findData(kExperienceSheet, level - 1);
  return rt::toNumber(row["Exp"]);
}

}  // namespace

std::string groupDigits(double number, std::string_view separator) {
  const std::string digits = rt::toText(std::trunc(number));
  // The sign is set aside so that it does not count as a digit: -123456 gives "-123,456", where
  // counting it would give "-,123,456".
  const bool negative = !digits.empty() && digits.front() == '-';
  const std::string_view plain = std::string_view(digits).substr(negative ? 1 : 0);
  std::string grouped;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (i != 0 && (plain.size() - i) % 3 == 0) grouped += separator;
    grouped += plain[i];
  }
  return (negative ? "-" : "") + grouped;
}

std::vector<std::string> propertyLines(std::string_view rankProp) {
  std::vector<std::string> lines;
  if (rankProp.empty()) return lines;
  for (const auto& id : rt::text::split(rankProp, ",")) {
    const rt::Value row = XMLHelper::findData(kPropertySheet, rt::toInt(rt::Value(id)));
    if (!row) {
      // The blank line keeps later lines at their index, which the window uses to split them
      // between two fields.
      lines.emplace_back("\n");
      continue;
    }
    const double least = rt::toNumber(row["Value_Min"]);
    // For subtype 1, a `Value_Min` of 2500 is 2.5 percent and shows as "2%", the fraction cut off.
    // For other subtypes 30 shows as "60".
    const std::string value = rt::toInt(row["Prop_SubType"]) == 1 ? rt::toText(std::trunc(least / 100000 * 100)) + "%"
                                                                  : rt::toText(least * 2);
    lines.push_back(rt::toText(row["Prop_Desc"]) + "+" + value + "\n");
  }
  return lines;
}

ExperienceBar experienceBar(double exp, int level) {
  const double start = experienceAt(level), span = experienceAt(level + 1) - start;
  double percent = std::trunc((exp - start) / span * 100);
  if (!std::isfinite(percent)) percent = 0;  // a level without a next row divides by 0
  // The frame stops at 99 even when the level is full. With a level from 1000 to 3000, an
  // experience of 1500 gives frame 25 and "500/2000(25%)".
  const int frame = static_cast<int>(std::clamp(percent, 0.0, 99.0));
  return {frame, rt::toText(exp - start) + "/" + rt::toText(span) + "(" + std::to_string(frame) + "%)"};
}

std::vector<Salary> salaries(std::string_view rankBouns) {
  std::vector<Salary> entries;
  if (rankBouns.empty()) return entries;
  for (const auto& entry : rt::text::split(rankBouns, ";")) {
    // "1:500;16:20" gives type 1 with "500" and type 16 with "20". An entry without a colon is all
    // type, with an empty amount.
    const auto colon = entry.find(':');
    entries.push_back(
        {rt::toInt(rt::Value(entry.substr(0, colon))), colon == std::string::npos ? "" : entry.substr(colon + 1)});
  }
  return entries;
}

std::uint32_t colourOf(std::string_view rrggbb) {
  return static_cast<std::uint32_t>(rt::toInt(rt::Value("0x" + std::string(rrggbb))));
}

}  // namespace kesra::info
