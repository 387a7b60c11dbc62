/*
 * Words the rewards of blessings from the revive table. backAwardStr builds a line per blessing
 * and takes its reward text from backAwardString. That method picks the grade's column, multiplies
 * the amounts and lets Bonus::readBonus word them, skipping entries without a colon.
 */
#include "data/model/reward/ResurrectAward.h"

#include <fmt/format.h>

#include "data/model/reward/Bonus.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Text.h"
#include "runtime/core/Value.h"
#include "runtime/text/Markup.h"

namespace kesra {
namespace {

constexpr std::string_view kGradeColumns[] = {"CommonRevive_Gainfavor", "MiddleRevive_Gainfavor",
                                              "SeniorRevive_Gainfavor"};

/// The entry's last field, the amount or an item's count, times the multiplier.
std::string multiplied(std::string_view values, int multiplier) {
  // Only the last field is scaled, so an item's id and quality stay as they are: "1201,3,2" with
  // multiplier 3 becomes "1201,3,6".
  auto fields = rt::text::split(values, ",");
  fields.back() = rt::toText(rt::toNumber(fields.back()) * multiplier);
  return rt::text::join(fields, ",");
}

}  // namespace

std::string ResurrectAward::backAwardString(int grade, int multiplier) {
  // The grade indexes the column list below, so values outside 0 to 2 must stop here.
  if (grade < 0 || grade >= static_cast<int>(std::size(kGradeColumns))) return {};
  const auto rewards = rt::toText(XMLHelper::getData("ReviveSytem_ReviveConfig", 1)[kGradeColumns[grade]]);
  std::string text;
  for (const auto& entry : rt::text::split(rewards, ";")) {
    const int colon = rt::text::indexOf(entry, ":");
    if (colon < 0) continue;
    const int type = rt::toInt(rt::text::substr(entry, 0, colon));
    text += Bonus::readBonus(type, multiplied(rt::text::substr(entry, colon + 1), multiplier), "", ",", 0, false);
  }
  return text;
}

std::string ResurrectAward::backAwardStr(const std::vector<Entry>& entries) {
  std::vector<std::string> lines;
  for (const auto& entry : entries) {
    const auto colour = XMLHelper::getColorByQualityByPartner(entry.quality);
    // The name is a player's, so it is escaped; a "<" in it would otherwise be read as markup.
    lines.push_back(fmt::format("<font color='#{:x}'>{}</font>获得：", colour, rt::escapeMarkup(entry.name)) +
                    backAwardString(entry.awardId, entry.times));
  }
  return rt::text::join(lines, "<br></br>");
}

}  // namespace kesra
