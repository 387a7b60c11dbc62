/*
 * Answers what a VIP level or character level unlocks, and keeps one shared map of main menu
 * features. A check for the current player goes from the role's VIP level through getVipConfig to
 * a named field. The reverse question, at which level a right begins, walks the rows from the
 * lowest level up. The menu map is built on first request and then handed to every caller, so a
 * change made by one is seen by the others.
 */
#include "data/utils/XMLHelper.h"

#include <algorithm>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "runtime/core/App.h"

namespace kesra::XMLHelper {
namespace {

// Reached through rt::instance, so the map outlives a single call; it is null until
// getMainMenuTempVO first runs.
struct MainMenuCache {
  rt::Ref<MyMap> map;
};

/// The row of the lowest VIP level whose column passes the test, or none.
rt::Value lowestVipRow(std::string_view column, bool (*passes)(int)) {
  for (const rt::Value& row : objectToArray(getData(VipConfigVO::kSheet), "Vip_Lv")) {
    if (passes(rt::toInt(row[column]))) return row;
  }
  return {};
}

/// Reads each row again from the place that its own key column names.
template <class Record>
Records<Record> readByOwnKeys(const Rows& rows, std::string_view keyColumn) {
  Records<Record> records;
  for (const rt::Value& row : rows) {
    // A row whose key leads to no record is skipped, so the result can be shorter than the input.
    if (auto record = readRow<Record>(row[keyColumn])) records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

// Takes levels to run from 0 without gaps, which makes the top level the row count minus one: with
// 11 rows, level 15 is read as 10. Only the upper end is limited; a negative level is passed on as
// it is.
rt::Ref<VipConfigVO> getVipConfig(int level) {
  const int top = static_cast<int>(getRows(VipConfigVO::kSheet).size()) - 1;
  return readRow<VipConfigVO>(std::min(level, top));
}

Records<VipConfigVO> getVipConfigTotal() { return readByOwnKeys<VipConfigVO>(getRows(VipConfigVO::kSheet), "Vip_Lv"); }

Records<VipConfigVO> getAllVipConfigVO() { return readList<VipConfigVO>(); }

Records<VipConfigVO> getAllArrayVipConfigVO() { return getAllVipConfigVO(); }

// Gives -1 both when there is no config row and when the config has no value for the field, so
// compare explicitly rather than testing for nonzero.
int checkIsOpenByType(std::string_view field) {
  const auto config = getVipConfig(getRoleVIPlevel());
  return config ? config->valueOf(field).value_or(-1) : -1;
}

// The right must be exactly 1, while getVipOpen accepts any positive value. With 0, 2 and 1 at
// levels 0, 1 and 2, this returns 2 but getVipOpen returns the level 1 record.
int getVipLevelByKey(std::string_view column) {
  const rt::Value row = lowestVipRow(column, [](int right) { return right == 1; });
  return row.isNone() ? -1 : rt::toInt(row["Vip_Lv"]);
}

rt::Ref<VipConfigVO> getVipOpen(std::string_view column) {
  return VipConfigVO::readData(lowestVipRow(column, [](int right) { return right > 0; }));
}

rt::Ref<Vip_InterestDescVO> getVip_InterestDescVO(std::string_view type) { return readRow<Vip_InterestDescVO>(type); }

Records<Vip_InterestDescVO> getVip_InterestDescVOList() {
  const Rows rows = objectToArray(getData(Vip_InterestDescVO::kSheet), "id");
  return readByOwnKeys<Vip_InterestDescVO>(rows, "Vip_LvType");
}

rt::Ref<Vip_VirgoVO> getVirgo(int purchase) { return findRow<Vip_VirgoVO>(purchase); }

// Closed when either the menu row or the role data is missing; a character exactly at flag_lv
// already qualifies.
bool getFlagIsOpen(int flagId) {
  const rt::Value row = getData(MainMenuTempVO::kSheet, flagId);
  const auto character = getRoleData();
  return !row.isNone() && character && character->level() >= rt::toInt(row["flag_lv"]);
}

rt::Ref<MyMap> getMainMenuTempVO() {
  auto& map = rt::instance<MainMenuCache>().map;
  if (!map) {
    // Kept before it is filled: each insertion is announced, and a listener may ask for the map.
    map = rt::make<MyMap>();
    for (const auto& feature : readList<MainMenuTempVO>()) map->put(feature->MainMenu, feature);
  }
  return map;
}

rt::Ref<MainMenuTempVO> getMainMenuTempByFlag(int flagId) { return findRow<MainMenuTempVO>(flagId); }

}  // namespace kesra::XMLHelper
