/*
 * Looks up price bands, capture settings and arena bonus rows in the configuration sheets and
 * hands them back as typed records. Four purchase systems share one cost sheet and are told apart
 * by their CostSystem number. Each has a pair of thin wrappers: one gives the system's whole band
 * list, the other the band that a purchase count falls in. Both kinds end in getPressCostConfig,
 * so a change to its filter reaches all four systems.
 */
#include "data/utils/XMLHelper.h"

#include "data/model/vo/sheetvo/ArenaSheets.h"
#include "data/model/vo/sheetvo/CaptureSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"

namespace kesra::XMLHelper {
namespace {

constexpr int kArenaChallengeCosts = 1;
constexpr int kCaptureAttemptCosts = 4;
constexpr int kArrestRefreshCosts = 5;
constexpr int kRansomCosts = 8;
constexpr int kCaptureLogHost = 2;

// Scans in the order getRows yields and stops at the first row whose column converts to the value;
// no match gives a null reference.
template <class Record>
rt::Ref<Record> readFirstWith(std::string_view column, int value) {
  for (const rt::Value& row : getRows(Record::kSheet)) {
    if (rt::toInt(row[column]) == value) return Record::readData(row);
  }
  return {};
}

}  // namespace

Records<CostConfigVO> getPressCostConfig(int costSystem) {
  return readList<CostConfigVO>(getDataByKey(CostConfigVO::kSheet, {"CostSystem"}, {costSystem}));
}

// Both ends of a band are inclusive. The loop does not stop at a hit, so where bands overlap the
// later one wins: with bands 1-5 and 5-9, purchase 5 gives the second. A count outside every band
// gives null.
rt::Ref<CostConfigVO> getPressCostConfigData(int purchase, int costSystem) {
  rt::Ref<CostConfigVO> lastMatch;
  for (const auto& band : getPressCostConfig(costSystem)) {
    if (band->MinTime <= purchase && purchase <= band->MaxTime) lastMatch = band;
  }
  return lastMatch;
}

Records<CostConfigVO> getCostConfigVO() { return getPressCostConfig(kArenaChallengeCosts); }

rt::Ref<CostConfigVO> getCostConfigData(int purchase) { return getPressCostConfigData(purchase, kArenaChallengeCosts); }

Records<CostConfigVO> getRobArrestCostConfig() { return getPressCostConfig(kCaptureAttemptCosts); }

rt::Ref<CostConfigVO> getRobCostConfigData(int purchase) {
  return getPressCostConfigData(purchase, kCaptureAttemptCosts);
}

Records<CostConfigVO> getRobResCostConfig() { return getPressCostConfig(kArrestRefreshCosts); }

rt::Ref<CostConfigVO> getRobResCostConfigData(int purchase) {
  return getPressCostConfigData(purchase, kArrestRefreshCosts);
}

Records<CostConfigVO> getCostConfig() { return getPressCostConfig(kRansomCosts); }

rt::Ref<CostConfigVO> getRansomCostConfigData(int purchase) { return getPressCostConfigData(purchase, kRansomCosts); }

rt::Ref<EnslaveActionVO> getEnslaveAction(int actionType) { return readRow<EnslaveActionVO>(actionType); }

rt::Ref<EnslaveConfigVO> getEnslaveConfigVO() { return readSettings<EnslaveConfigVO>(); }

rt::Ref<EnslaveBonusVO> getEnslaveBonus(int level) { return readRow<EnslaveBonusVO>(level); }

// Both columns have to match; the host type is fixed and the caller picks only the action type.
Records<EnslaveMessageVO> getEnslaveMessageVO(int actionType) {
  return readList<EnslaveMessageVO>(getDataByExactKey(
      EnslaveMessageVO::kSheet, {"Broadcasting_HostType", "Broadcasting_Type"}, {kCaptureLogHost, actionType}));
}

rt::Ref<BattleConfigVO> getBattleConfig() { return readSettings<BattleConfigVO>(); }

Records<PvpBonusVO> getPvpBonus() { return readList<PvpBonusVO>(); }

// Searches for the exact rank with no fallback to a neighbouring one, so callers have to expect
// null.
rt::Ref<PvpBonusVO> getSeachPvpBonus(int rank) { return readFirstWith<PvpBonusVO>("rank", rank); }

Records<PvpBounsDescVO> getPvpBonusDesc() { return readList<PvpBounsDescVO>(); }

Records<PvpCoinsLvRateVO> getPvpCoinsLvRate() { return readList<PvpCoinsLvRateVO>(); }

rt::Ref<PvpCoinsLvRateVO> getSeachPvpCoinsLvRate(int level) { return readFirstWith<PvpCoinsLvRateVO>("Lv", level); }

}  // namespace kesra::XMLHelper
