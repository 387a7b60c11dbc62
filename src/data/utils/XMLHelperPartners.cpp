/*
 * Looks up partners, monsters, ranks, level experience and recruitment settings, as typed records
 * or as raw sheet rows. Several functions are two views of one sheet, so a changed sheet layout
 * touches both the record and the raw form. A missing row usually reaches the caller as an empty
 * result; getPartnerObj is the one that throws instead.
 */
#include "data/utils/XMLHelper.h"

#include "data/model/vo/sheetvo/BattleSheets.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/model/vo/sheetvo/RecruitSheets.h"

namespace kesra::XMLHelper {

// Meant for callers that cannot go on without the partner: it throws rt::NullError, so the
// returned reference needs no null check. Use getRoleImg where a missing partner is acceptable.
rt::Ref<PartnerTempVO> getPartnerObj(int partnerId) {
  auto partner = getRoleImg(partnerId);
  if (!partner) throw rt::NullError("no partner template " + std::to_string(partnerId));
  return partner;
}

rt::Ref<PartnerTempVO> getRoleImg(int partnerId) { return findRow<PartnerTempVO>(partnerId); }

rt::Value getMonsterObjById(int id) { return findData(PartnerTempVO::kSheet, id); }

rt::Value getBattleMonsterObjByMonsterId(int id) { return findData(BattleMonsterTempVO::kSheet, id); }

// The id goes unchanged into the monster lookup; no conversion from a partner id takes place.
rt::Value getBattleMonsterObjByPartnerId(int id) { return getBattleMonsterObjByMonsterId(id); }

rt::Ref<BattleMonsterTempVO> getBattleMonsterTempVO(int id) { return findRow<BattleMonsterTempVO>(id); }

// Selects on the IsSkin_Partner_ID column, not on the row's own key.
rt::Value getImageObj(int lookId) {
  return findDataByKey("MonsterSystem_Partner_Skin", {"IsSkin_Partner_ID"}, {lookId});
}

rt::Ref<MonsterSkillTempVO> getMonsterSkillTempVO(int skillId) { return readRow<MonsterSkillTempVO>(skillId); }

rt::Ref<RankConfigVO> getMRank(int rank) { return findRow<RankConfigVO>(rank); }

rt::Ref<RankConfigVO> getRoleTitle(int rank) { return getMRank(rank); }

rt::Value getMRankObj() { return getData(RankConfigVO::kSheet); }

// Falls back by one level only. If the sheet ends at level 60, asking for 61 gives the row for 60,
// but 62 tries 62 and 61 and finds neither.
rt::Ref<UpgradeExpVO> getExpVO(int level) {
  if (auto record = findRow<UpgradeExpVO>(level)) return record;
  return readRow<UpgradeExpVO>(level - 1);
}

rt::Ref<RecruitConfigVO> getRecruitConfigVO() { return readSettings<RecruitConfigVO>(); }

Records<PartnerShopExtVO> getPartnerShop() { return readList<PartnerShopExtVO>(); }

// An unknown faction gives an empty string, so the result can be shown without a check.
std::string getForceName(int factionId) {
  for (const rt::Value& row : getRows("CharacterSystem_InfluenceConfig")) {
    if (rt::toInt(row["Influence_ID"]) == factionId) return rt::toText(row["Influence_Name"]);
  }
  return "";
}

rt::Ref<DailyBonusConfigVO> getDailyBonusVO(int day) { return readRow<DailyBonusConfigVO>(day); }

Records<NameConfigVO> getNameConfig() { return readList<NameConfigVO>(); }

rt::Value getCharactorFilter() { return getData("FilterCharacter_FilterCharacter"); }

}  // namespace kesra::XMLHelper
