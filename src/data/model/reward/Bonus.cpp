/*
 * Turns rewards into coloured text and writes them to a stream. The text for a reward is chosen by
 * its type: items and partners spread over several entries, and other types use a single amount
 * with a caption. Nothing here changes what the player owns.
 */
#include "data/model/reward/Bonus.h"

#include <fmt/format.h>

#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Lookup.h"
#include "runtime/core/Text.h"
#include "runtime/text/Markup.h"

namespace kesra {
namespace {

std::string inWhite(std::string_view text) { return rt::inColor(0xFFFFFF, text); }
std::string inYellow(std::string_view text) { return rt::inColor(0xFFFF33, text); }
std::string inOrange(std::string_view text) { return fmt::format("<font color='#ff9900'>{}</font>", text); }

std::string describeAmount(int type, const std::string& amount, bool named) {
  const std::string_view caption = BonusType::caption(type);
  // A type without a caption is not described at all, even when only the amount was asked for.
  if (caption.empty()) return {};
  if (!named) return inYellow(amount);
  return (type == BonusType::kOrangeFavour ? inOrange(caption) : inWhite(caption)) + inYellow(amount);
}

std::string describePartner(const std::string& templateID, const std::string& quality, bool named) {
  if (!named) return inYellow(templateID + " " + quality);
  return inWhite("伙伴ID：") + inYellow(templateID) + " " + inWhite("伙伴品质：") + inYellow(quality);
}

std::string describeItem(int itemID, const std::string& count, bool named) {
  const std::string name = colouredItemName(itemID);
  if (name.empty()) return {};
  return (named ? inWhite("物品：") : "") + inYellow(name + " × " + inYellow(count));
}

}  // namespace

std::string colouredItemName(int itemID) {
  const auto item = XMLHelper::getItemVO(itemID);
  // Quality 0 is treated like a missing item, and the empty name makes describeItem drop the count
  // as well.
  if (!item || item->Item_Quality == 0) return {};
  return fmt::format("<font color='#{:x}'>{}</font>", XMLHelper::getColorByQuality(item->Item_Quality),
                     item->Item_Name);
}

bool Bonus::carriesValues() const {
  // Asked only when reading: for other types the record ends after the count, and reading on would
  // eat the bytes that follow. Writing puts the values out for every type.
  return (bonusType >= BonusType::kSilver && bonusType <= BonusType::kVipPoints) ||
         bonusType == BonusType::kOrangeFavour || bonusType == BonusType::kBreakthrough;
}

void Bonus::writeData(DataStream& stream, const std::vector<std::string>& values) {
  // The record may be used again, and the count written is the list's size, so old values must not
  // remain.
  list.clear();
  for (const std::string& value : values) list.push_back(rt::toInt(value));
  writeData(stream);
}

std::string Bonus::readBonus(int type, std::string_view values, std::string_view label, std::string_view separator,
                             int index, bool itemWord) {
  const std::vector<std::string> entries = rt::text::split(values, separator);
  const auto entry = [&entries](int at) { return rt::itemOr(entries, at); };
  // A caller with its own label gets bare values, as the reward's name would only repeat it.
  const bool named = label.empty();
  switch (type) {
    case BonusType::kItem:
      // The entries together describe one item, so only index 0 gives text: "1205,0,3" is item
      // 1205, three times. An unknown item still leaves the blank.
      return index > 0 ? "" : describeItem(rt::toInt(entry(0)), entry(2), named && itemWord) + " ";
    case BonusType::kPartner:
      // Partners come in pairs, so the index must point at a template: index 2 of "1010,3,1012,4"
      // gives template 1012 with quality 4.
      return describePartner(entry(index), entry(index + 1), named) + " ";
    default:
      return describeAmount(type, entry(index), named) + " ";
  }
}

}  // namespace kesra
