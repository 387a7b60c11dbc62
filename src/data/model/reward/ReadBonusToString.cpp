/*
 * Turns a reward string of the tables into coloured markup. read cuts the string into entries and
 * each entry into its type and values. entryText then picks the wording by type, from the constant
 * table for amounts or from the item and partner tables for names.
 */
#include "data/model/reward/ReadBonusToString.h"

#include <fmt/format.h>

#include "data/utils/XMLHelper.h"
#include "runtime/core/Lookup.h"
#include "runtime/core/Text.h"
#include "runtime/core/Value.h"

namespace kesra {
namespace {

struct Amount {
  int type;
  std::string_view label, colour;
};

// The rewards that are an amount: their caption and its colour, written as the tables have them.
constexpr Amount kAmounts[] = {
    {1, "沙银", "d929ff"},    {2, "金币", "ffea00"},    {3, "经验", "FFEA00"},    {5, "礼金", "ffea00"},
    {6, "金币", "ffea00"},    {10, "悬赏金", "ffea00"}, {11, "成就", "FFEA00"},   {13, "工会贡献", "FFEA00"},
    {15, "活力值", "FFEA00"}, {16, "历练值", "FFEA00"}, {17, "好感度", "d929ff"}, {20, "橙色好感度", "ffea00"},
    {24, "突破点", "ff7f00"},
};
constexpr int kItem = 8, kPartner = 14, kNoSeparator = 9;

std::string font(std::string_view colour, std::string_view label) {
  return fmt::format("<font color='#{}'>{}</font>", colour, label);
}

std::string field(const std::vector<std::string>& fields, int index) { return rt::itemOr(fields, index, ""); }

std::string entryText(int type, const std::vector<std::string>& fields) {
  // Type 1 with the value 500 becomes the coloured label followed by 500; the amount itself stays
  // outside the font tag.
  for (const auto& amount : kAmounts) {
    if (amount.type == type) return font(amount.colour, amount.label) + field(fields, 0);
  }
  // The values are id, quality and count: in "8:1201,3,2", quality 3 gives the colour and 2
  // follows the ×.
  if (type == kItem) {
    const auto row = XMLHelper::findData("ItemSystem_Item", rt::toInt(field(fields, 0)));
    if (row.isNone()) return {};
    const auto colour = fmt::format("{:x}", XMLHelper::getColorByQuality(rt::toInt(field(fields, 1))));
    return font(colour, rt::toText(row["Item_Name"])) + "×" + field(fields, 2);
  }
  if (type == kPartner) {
    const auto row = XMLHelper::findData("MonsterSystem_PartnerTemp", rt::toInt(field(fields, 0)));
    if (row.isNone()) return {};
    return font("d929ff", rt::toText(row["Partner_Name"]));
  }
  return {};
}

}  // namespace

std::string ReadBonusToString::read(std::string_view rewards, int start) {
  const auto entries = rt::text::split(rewards, ";");
  std::string text;
  bool first = true;
  // A negative start counts as 0, and one past the last entry gives an empty text.
  for (std::size_t i = static_cast<std::size_t>(std::max(start, 0)); i < entries.size(); ++i) {
    const int colon = rt::text::indexOf(entries[i], ":");
    if (colon < 0) continue;
    const int type = rt::toInt(rt::text::substr(entries[i], 0, colon));
    // Type 9 has no wording, so it must not leave a comma either: "1:100;9:4;2:5" gives two texts
    // with one comma between them.
    if (!first && type != kNoSeparator) text += ",";
    first = false;
    text += entryText(type, rt::text::split(rt::text::substr(entries[i], colon + 1), ","));
  }
  return text;
}

}  // namespace kesra
