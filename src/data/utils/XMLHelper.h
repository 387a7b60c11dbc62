#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/vo/sheetvo/SheetsFwd.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

namespace kesra {

class CMD_MSG_ROLE_DATA;
class MyMap;
struct EquipVO;
struct GetIdentityVO;
struct GoodDataVO;

/// Lookups in the design tables, which ModelLocator holds sheet by sheet.
///
/// A sheet is a map from key to row and a row a map from column to cell. Raw rows are the table
/// set's own and must not be changed; lists and records are new on every call. Include the
/// record's header from data/model/vo/sheetvo to read its fields.
///
/// Missing data gives none, an empty Ref or an empty list. It is also reported as missing, except
/// where "no row" is an ordinary answer: for the keys 0 and -1, which the sheets use for "nothing",
/// for lookups by column value, and for the operations named "find" or said to be a probe.
namespace XMLHelper {

using Rows = std::vector<rt::Value>;
template <class Record>
using Records = std::vector<rt::Ref<Record>>;

/// Windows use their large-screen offsets when the screen's shorter side is above this.
inline constexpr int WIDTH = 1000;

// ---- Rows

/// A whole sheet, an index sheet or any other stored value.
rt::Value getData(std::string_view name);
/// The row under a key; a number and its decimal text are the same key.
rt::Value getData(std::string_view sheet, const rt::Value& key);
/// The same, for callers that ask whether there is such a row.
rt::Value findData(std::string_view sheet, const rt::Value& key);
/// Reports a row that should have been there, once for each row in the life of the app.
void reportMissingRow(std::string_view sheet, const rt::Value& key);

/// The key of a sheet that is keyed by several columns: `key(3, 1012)` is "3_1012".
std::string key(int first, int second);
std::string key(int first, int second, int third);

/// The rows whose columns have these values, in stored order, found through the sheet's index.
/// `sheet` is a sheet's name or an index sheet itself. A further column whose value occurs in no
/// row at all does not narrow the result, so a caller that relies on "no row" uses the next two.
Rows getDataByKey(const rt::Value& sheet, const std::vector<std::string_view>& columns,
                  const std::vector<rt::Value>& values);
/// Those of them that really have every value.
Rows getDataByExactKey(const rt::Value& sheet, const std::vector<std::string_view>& columns,
                       const std::vector<rt::Value>& values);
/// The first row that has every value, or none.
rt::Value findDataByKey(const rt::Value& sheet, const std::vector<std::string_view>& columns,
                        const std::vector<rt::Value>& values);

/// The caller's own copy of a sheet, without the rows that fail a filter such as "Lv>2&&Lv<=5".
/// Both sides compare as integers, with >=, <=, >, < or ==; any other condition is ignored.
rt::Value getXMLData(std::string_view sheet, std::string_view where = "");

/// The rows of a sheet or the items of a list, ascending by an integer column if one is named.
/// A list is itself sorted too.
Rows objectToArray(const rt::Value& sheetOrList, std::string_view sortKey = "");
/// Ascending by an integer column; equal rows keep their order.
void sortRows(Rows& rows, std::string_view sortKey);
/// Every row of a sheet, in stored order.
Rows getRows(std::string_view sheet);

// ---- Records of any sheet: `XMLHelper::readRow<StageTempVO>(stageId)`

template <class Record>
rt::Ref<Record> readRow(const rt::Value& key) {
  return Record::readData(getData(Record::kSheet, key));
}

template <class Record>
rt::Ref<Record> findRow(const rt::Value& key) {
  return Record::readData(findData(Record::kSheet, key));
}

/// The first row with these column values.
template <class Record>
rt::Ref<Record> readIndexed(const std::vector<std::string_view>& columns, const std::vector<rt::Value>& values) {
  return Record::readData(findDataByKey(Record::kSheet, columns, values));
}

/// These rows, or all of the record's sheet.
template <class Record>
Records<Record> readList(const Rows& rows = getRows(Record::kSheet)) {
  Records<Record> records;
  records.reserve(rows.size());
  for (const rt::Value& row : rows) records.push_back(Record::readData(row));
  return records;
}

/// The one row of a settings sheet.
template <class Record>
rt::Ref<Record> readSettings() {
  return readRow<Record>(1);
}

/// The first row in stored order.
template <class Record>
rt::Ref<Record> readFirst() {
  const Rows rows = getRows(Record::kSheet);
  return Record::readData(rows.empty() ? rt::Value() : rows.front());
}

// ---- The character

/// Empty before log-in, when the id and the VIP level are 0.
rt::Ref<CMD_MSG_ROLE_DATA> getRoleData();
int getRoleID();
int getRoleVIPlevel();
rt::Ref<GetIdentityVO> getRoleIdentity();

// ---- Items, equipment and properties

/// An entry of a workshop's filter list.
struct FilterEntry {
  int data = 0;  // the value to filter by; -1 for all
  std::string label;
  std::string type;  // names the list
};

/// Adds the design values to a piece that came from the server. Empty, and the piece untouched,
/// when it has no row.
rt::Ref<EquipVO> mergetOneEquipServerAndLocal(const rt::Ref<EquipVO>& equip);
void mergeServerDataAndLocalData(const std::vector<rt::Ref<EquipVO>>& equips);
/// Sets `needMoneyType` and `needMoney` for the next strengthening; both 0 at the top level.
void getEquipStrongCost(const rt::Ref<EquipVO>& equip);
/// Adds the sheet's columns and the display texts to records that hold an id and a value.
void getPropsLabel(const Records<PropertyTempVO>& props);
void getPropsLabel(const Records<ExtPropertyTempVO>& props);
/// Ordered by `PropQuality` as text, so 10 comes before 2.
Records<PropColorVO> getValueColorList();
rt::Value getItemObjByItemId(int itemId);
/// The item that an ingredient compounds into. A probe.
rt::Value getMergeLaterItem(int itemId);
/// Never empty: an unknown item gives a record with its defaults.
rt::Ref<GoodDataVO> backGoodsVO(int itemId);
/// 0xRRGGBB; white without a row.
std::uint32_t getColorByQuality(int quality);
/// 0xRRGGBB; black without a row.
std::uint32_t getColorByQualityByPartner(int quality);
std::string getMoneyTypeStr(int moneyType);
std::vector<FilterEntry> getTelmTypeList();
std::vector<FilterEntry> getTelmLevelList();
std::vector<FilterEntry> getStoneLevelList();
std::vector<FilterEntry> getTreasureTypeList();
std::vector<FilterEntry> getTreasureQualityList();
/// The equipment row. A probe.
rt::Value getItemObjByIdAndQuality(int id, int quality);
rt::Ref<ItemVO> getItemVO(int itemId);
rt::Ref<PropertyTempVO> searchProp(int propId);
rt::Ref<EquipmentRefreshCostVO> getCostTypeObjByQuality(int quality);
/// A probe: the top quality has no row.
rt::Ref<QualityUpCostVO> getMaterialsByTypeAndQualit(int type, int quality);
rt::Ref<LvUpConfigVO> getEquipLVConfigVO();
rt::Ref<EquipLvUpConfigVO> getEquipLvUpConfigVO();

// ---- Partners, monsters and ranks

/// Throws rt::NullError without a row. For an id that may be a look's, ask getRoleImg instead.
rt::Ref<PartnerTempVO> getPartnerObj(int partnerId);
/// A probe, like the five after it: ids are tried as partner, monster, event monster or look.
rt::Ref<PartnerTempVO> getRoleImg(int partnerId);
rt::Value getMonsterObjById(int id);
rt::Value getBattleMonsterObjByMonsterId(int id);
rt::Value getBattleMonsterObjByPartnerId(int id);
rt::Ref<BattleMonsterTempVO> getBattleMonsterTempVO(int id);
rt::Value getImageObj(int lookId);
rt::Ref<MonsterSkillTempVO> getMonsterSkillTempVO(int skillId);
/// Probes: there is no rank above the top one.
rt::Ref<RankConfigVO> getMRank(int rank);
rt::Ref<RankConfigVO> getRoleTitle(int rank);
rt::Value getMRankObj();
/// The level just past the last row reads the last row.
rt::Ref<UpgradeExpVO> getExpVO(int level);
rt::Ref<RecruitConfigVO> getRecruitConfigVO();
Records<PartnerShopExtVO> getPartnerShop();
std::string getForceName(int factionId);
rt::Ref<DailyBonusConfigVO> getDailyBonusVO(int day);
Records<NameConfigVO> getNameConfig();
rt::Value getCharactorFilter();

// ---- VIP levels and feature gates

/// A level above the top one reads the top one.
rt::Ref<VipConfigVO> getVipConfig(int level);
Records<VipConfigVO> getVipConfigTotal();
Records<VipConfigVO> getAllVipConfigVO();
Records<VipConfigVO> getAllArrayVipConfigVO();
/// A field of VipConfigVO at the character's VIP level, or -1.
int checkIsOpenByType(std::string_view field);
/// The lowest level whose column is exactly 1, or -1.
int getVipLevelByKey(std::string_view column);
/// The lowest level whose column is above 0.
rt::Ref<VipConfigVO> getVipOpen(std::string_view column);
rt::Ref<Vip_InterestDescVO> getVip_InterestDescVO(std::string_view type);
Records<Vip_InterestDescVO> getVip_InterestDescVOList();
/// The day's n-th vigour purchase, from 1. A probe.
rt::Ref<Vip_VirgoVO> getVirgo(int purchase);
/// Whether the character's level has opened a feature. One without a row is closed.
bool getFlagIsOpen(int flagId);
/// MainMenuTempVO by `MainMenu` text: one map, built on first use and shared by all callers.
rt::Ref<MyMap> getMainMenuTempVO();
/// A probe: most flag bits belong to no menu feature.
rt::Ref<MainMenuTempVO> getMainMenuTempByFlag(int flagId);

// ---- Price curves. A purchase's number counts from 1 within the day; without a price for it, it
// is not on offer.

/// Extra arena challenges.
Records<CostConfigVO> getCostConfigVO();
rt::Ref<CostConfigVO> getCostConfigData(int purchase);
/// Extra capture attempts.
Records<CostConfigVO> getRobArrestCostConfig();
rt::Ref<CostConfigVO> getRobCostConfigData(int purchase);
/// Refreshes of the arrest list.
Records<CostConfigVO> getRobResCostConfig();
rt::Ref<CostConfigVO> getRobResCostConfigData(int purchase);
/// Ransoms.
Records<CostConfigVO> getCostConfig();
rt::Ref<CostConfigVO> getRansomCostConfigData(int purchase);
/// Any cost system; 6 is pressing a captive and 7 extracting from one.
Records<CostConfigVO> getPressCostConfig(int costSystem);
rt::Ref<CostConfigVO> getPressCostConfigData(int purchase, int costSystem);

// ---- Capture and arena

rt::Ref<EnslaveActionVO> getEnslaveAction(int actionType);
rt::Ref<EnslaveConfigVO> getEnslaveConfigVO();
rt::Ref<EnslaveBonusVO> getEnslaveBonus(int level);
Records<EnslaveMessageVO> getEnslaveMessageVO(int actionType);
rt::Ref<BattleConfigVO> getBattleConfig();
Records<PvpBonusVO> getPvpBonus();
rt::Ref<PvpBonusVO> getSeachPvpBonus(int rank);
Records<PvpBounsDescVO> getPvpBonusDesc();
Records<PvpCoinsLvRateVO> getPvpCoinsLvRate();
rt::Ref<PvpCoinsLvRateVO> getSeachPvpCoinsLvRate(int level);

// ---- Scenes, maps, stages and events

rt::Ref<NPCVO> getNPCvo(int npcId);
Records<NPCVO> getNPCvoByType(int npcType);
Records<NPCVO> getNPC();
Records<TownMapVO> getTownMap();
/// A probe: a stage map has no town.
rt::Ref<TownMapVO> getTownMapVOByTownId(int townId);
rt::Ref<SceneInfoVO> getSceneInfoVOByScendId(int sceneId);
rt::Ref<SceneButtonVO> getSceneButtonVO(int mode);
Records<WorldMapVO> getWorldMap();
rt::Ref<WorldMapVO> getWorldMapVO(int mapId);
Records<ChapterInfoVO> getChapterInfo();
rt::Ref<ChapterInfoVO> getChapterInfoByStageIdChapterIdOrder(int stageId, int chapterId, int order = 1);
Records<ChapterMapVO> getChapterMap();
/// Without the rows of difficulty -1.
Records<InstanceMessageVO> getInstanceMessage();
Records<StageTempVO> getStageTemp();
rt::Ref<AutomaticRouting> getRoutingVO(int routingId);
rt::Ref<TimeEventVO> getTimeEvent(int eventId);
Records<WonderfulActivityVO> getWonderfulActivityVO();
rt::Ref<HangOnConfigVO> getMaxHangUp();
rt::Ref<IslandFightConfigVO> getIslandFightConfigVO();
rt::Ref<BossConfigVO> getBossConfigVO();
Records<LoadingPictureGalleryVO> getRanmdomLoadingImagePath();

// ---- Missions, messages and guilds

rt::Value getMisstionTempList();
rt::Ref<MissionTempVO> getMissionVo(int missionId);
/// Ascending by `Mission_Id`.
Rows getWarcraftMissionVO();
rt::Ref<MissionConditionTempVO> getMissionConditionVOById(int conditionId);
rt::Ref<ScriptConditionTempVO> getConditionTempVO(int conditionId);
rt::Ref<DailyMissionConfigTempVO> getDailyMissionConfig(int dailyTasks = 5);
/// The lines of a task's requirement tip, from conditions such as "8001:30;17:1001".
std::vector<std::string> getMissionConditionTempDescript(std::string_view conditions);
rt::Ref<BroadcastingVO> getBroadcasting(int type);
rt::Ref<BroadcastingVO> getMailContent(int mailTitle);
/// The values are host type, type, action subtype and mail title.
rt::Ref<BroadcastingVO> getOnHookTipBroadcasting(const std::vector<rt::Value>& values);
rt::Ref<MailTitleColorVO> getMailTitleSys(int titleCode);
rt::Ref<SendTimeColorVO> getMailTimeColor();
rt::Ref<MailConfigVO> getMailVO();
Records<UnionConfigTempVO> getUnionConfigTemp();
Records<UnionPostRightTempVO> getUnionPostRightTemp();
Records<UnionUpgradeConfigVO> getUnionUpgradeConfig();
Records<OfflineConfigVO> getOfflineConfig();
Records<AntiAddictionConfigVO> getAntiAddictionConfig();
rt::Ref<AntiAddictionConfigVO> getAntiAddictionConfigVO();
Records<AntiAddiction_BroadcastingVO> getAntiAddiction_Broadcasting();
Records<AntiAddiction_BroadcastingVO> getAntiAddiction_BroadcastingList();

// ---- Treasure hunt and ship. The lookups by key are probes, except getUpgradeConfig.

rt::Ref<RevealerConfigVO> getRevealerConfigVO(int cashType);
rt::Ref<RevealerBonusVO> getRevealerBonusVO(int bonusType, int count);
/// The milestones on show, ascending by `id`.
Records<RevealerBonusVO> getRevealerBonusArray();
rt::Ref<RevealerBroadCastingVO> getBroadCastLevel(int quality);
rt::Ref<RevealerMessageIconVO> getRevealerMsgIcon(int itemId);
rt::Value getAllRevealerMsgIcon();
rt::Ref<RevealerRankBonusVO> getRevealerRankBonus(int rank);
rt::Ref<PirateShipImageVO> getPirateShipImage(int lookId);
rt::Value getPirateShipObject(int lookId);
rt::Ref<PirateShipImageVO> getPirateShipImageByImageBig(std::string_view imageBig);
int getPirateShapeTotalLength();
/// How many looks a ship level has unlocked.
int getPirateShapeLength(int shipLevel);
rt::Ref<PirateShipUpgradeExpVO> getPirateShip(int shipLevel);
rt::Ref<PirateShipShowVO> getPirateShipShow(int battleSceneType);
rt::Ref<UpgradeConfigVO> getUpgradeConfig(int id);

}  // namespace XMLHelper
}  // namespace kesra
