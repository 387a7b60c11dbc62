/*
 * Fills the shared widgets of one ranking cell from one record. Each widget is looked up in the
 * cell by its part name, and cells may be filled again, so a mark that does not apply is hidden.
 */
#include "ui/list/RankRowCell.h"

#include <string>

#include "data/model/rank/RankRecords.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "runtime/text/Markup.h"
#include "ui/list/ListPanelItem.h"

namespace kesra {
namespace {

constexpr std::uint32_t kGuildColour = 0x00FF00, kLevelColour = 0xFFF799;

// The text is escaped before the colour markup goes round it, so markup characters in a player's
// or guild's name show as typed.
std::string coloured(std::uint32_t colour, std::string_view text) {
  return rt::inColor(colour, rt::escapeMarkup(text));
}

}  // namespace

void showRankRowHead(const rt::Ref<ListPanelItem>& cell, const RankRow& row) {
  const std::string place = std::to_string(row.rank);
  cell->part<StateImage>("clrNumber")->selectState(place.substr(0, 1));
  const auto second = cell->part<StateImage>("clrNumber1");
  second->setVisible(place.size() >= 2);
  if (place.size() >= 2) second->selectState(place.substr(1, 1));
  cell->part<TextField>("PlayName")
      ->setHtmlText(coloured(XMLHelper::getColorByQualityByPartner(row.quality), row.name));
  const auto faction = cell->part<StateImage>("beforeNameIcon");
  // Faction ids 1 to 3 pick states 0 to 2; with another id the mark is hidden and its state is not
  // touched.
  faction->setVisible(row.forcesID >= 1 && row.forcesID <= 3);
  if (faction->visible()) faction->selectState(row.forcesID - 1);
  cell->part<TextField>("UnionName")->setHtmlText(coloured(kGuildColour, row.guildName));
  cell->part<TextField>("playlevel")->setHtmlText(coloured(kLevelColour, std::to_string(row.lv)));
}

}  // namespace kesra
