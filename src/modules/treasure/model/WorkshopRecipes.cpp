/*
 * Finds the compound rows that apply to a source item and works out whether the bag and the
 * character's money can pay for them. The row queries start from rowsOf, which asks the sheet
 * again at each call, and then filter by type or product. Counts and money are read at the moment
 * of the call, so a result is out of date once the bag or the character changes.
 */
#include "modules/treasure/model/WorkshopRecipes.h"

#include <algorithm>
#include <cmath>

#include "data/model/ServerClock.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Text.h"
#include "runtime/text/Markup.h"

namespace kesra::treasure::WorkshopRecipes {
namespace {

constexpr std::uint32_t kEnough = 0x10F019, kShort = 0xFF0000;
constexpr std::array kDiscountActivities{169, 230, 171};

CompoundRow readRow(const rt::Value& row) {
  CompoundRow read;
  read.id = rt::toInt(row["id"]);
  read.source = rt::toInt(row["ItemId1"]);
  read.type = rt::toInt(row["Type"]);
  read.product = rt::toInt(row["ProductItemId"]);
  read.material = rt::toInt(row["ItemId2"]);
  read.count = rt::toInt(row["ItemCount2"]);
  // The cell reads "item,ratio". Without the second part the ratio stays 0, and piecesAvailable
  // then ignores the alternate.
  const auto alternate = rt::text::split(rt::toText(row["AlternateItemId2"]), ",");
  read.alternate = rt::toInt(alternate.at(0));
  read.ratio = alternate.size() > 1 ? rt::toNumber(alternate[1]) : 0;
  read.moneyType = rt::toInt(row["MoneyType2"]);
  read.moneyCount = rt::toNumber(row["MoneyCount2"]);
  return read;
}

std::vector<CompoundRow> rowsOf(int source) {
  std::vector<CompoundRow> rows;
  for (const rt::Value& row : XMLHelper::getDataByKey(CompoundRow::kSheet, {"ItemId1"}, {source})) {
    rows.push_back(readRow(row));
  }
  return rows;
}

// Callers take rows by position, rows[0] as the item row and rows[1] as the gold row, so the id
// order matters. The sort is stable: equal ids keep their table order.
std::vector<CompoundRow> byId(std::vector<CompoundRow> rows) {
  std::ranges::stable_sort(rows, {}, &CompoundRow::id);
  return rows;
}

}  // namespace

std::vector<CompoundRow> levelUpRows(int source) {
  auto rows = rowsOf(source);
  std::erase_if(rows, [](const CompoundRow& row) {
    return row.type != CompoundRow::kItem && row.type != CompoundRow::kGold && row.type != CompoundRow::kDiscount;
  });
  return byId(std::move(rows));
}

// A discount row alone doesn't count here, although levelUpRows would return it.
bool canLevelUp(int source) {
  return std::ranges::any_of(rowsOf(source), [](const CompoundRow& row) {
    return row.type == CompoundRow::kItem || row.type == CompoundRow::kGold;
  });
}

std::vector<CompoundRow> convertRows(int source) {
  auto rows = rowsOf(source);
  std::erase_if(rows, [](const CompoundRow& row) { return row.type != CompoundRow::kConvert; });
  return rows;
}

std::vector<CompoundRow> convertPair(int source, int target) {
  auto rows = rowsOf(source);
  std::erase_if(rows, [target](const CompoundRow& row) { return row.product != target; });
  return byId(std::move(rows));
}

// The result points into the caller's `rows`, so it is valid only while that vector lives
// unchanged. Null means that the source has no advance row.
const CompoundRow* advanceRow(int source, std::vector<CompoundRow>& rows) {
  rows = rowsOf(source);
  const auto found = std::ranges::find(rows, CompoundRow::kAdvance, &CompoundRow::type);
  return found == rows.end() ? nullptr : &*found;
}

int piecesAvailable(const CompoundRow& row, int pickedItem) {
  const auto bag = GoodsVO::getInstance();
  int material = bag->backGoodsNum(row.material);
  // The picked treasure can't be its own material: with 3 in the bag and one of them picked, 2
  // count.
  if (pickedItem != 0 && pickedItem == row.material) --material;
  int pieces = material;
  if (row.alternate != 0 && row.ratio > 0) {
    int alternates = bag->backGoodsNum(row.alternate);
    if (pickedItem != 0 && pickedItem == row.alternate) --alternates;
    // Rounded down: 7 alternates at a ratio of 3 stand for 2 pieces, and the one left over counts
    // for nothing.
    pieces += static_cast<int>(std::floor(alternates / row.ratio));
  }
  return pieces;
}

double moneyAvailable(const CompoundRow& row) {
  const auto character = role();
  return row.paysSilver() ? static_cast<double>(character->silver) : character->gold + character->giftGold;
}

const char* currencyName(const CompoundRow& row) { return row.paysSilver() ? "沙银" : "金币"; }

std::string costText(const CompoundRow& row, int available) {
  const rt::Value item = XMLHelper::findData("ItemSystem_Item", row.material);
  const std::string name = rt::inColor(XMLHelper::getColorByQuality(rt::toInt(item["Item_Quality"])),
                                       rt::escapeMarkup(rt::toText(item["Item_Name"])));
  const std::string pieces = "数量：" + std::to_string(available) + "/" + std::to_string(row.count);
  return name + rt::inColor(available >= row.count ? kEnough : kShort, pieces);
}

bool discountRuns() {
  const double now = serverNow();
  const auto character = role();
  // One running activity is enough. An activity whose end time equals now has already stopped
  // counting.
  return std::ranges::any_of(kDiscountActivities, [&](int activity) {
    return character->activityStartTime(activity) <= now && now < character->activityEndTime(activity);
  });
}

}  // namespace kesra::treasure::WorkshopRecipes
