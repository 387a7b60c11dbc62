/*
 * Looks up the challenge's chapters, stages, entry conditions and reset prices in the
 * configuration tables, and keeps no copy between calls. A stage's entry conditions are one text
 * of "id:value" parts joined by ";", which is split and looked up part by part. A part that is no
 * level condition makes isStageUnlocked() fail, while getStageLevel() passes over it.
 */
#include "modules/passingthrough/model/ChallengeTables.h"

#include <algorithm>
#include <optional>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Text.h"

namespace kesra::passingthrough::ChallengeTables {
namespace {

constexpr char kStageSheet[] = "SceneSystem_ChapterInfo";
constexpr int kChallengeCosts = 14;

std::vector<std::string> conditionsOf(int stageID) {
  return rt::text::split(rt::toText(stageTemp(stageID)["Enter_Condition"]), ";");
}

/// The level of a condition "id:value"; none when it is of another kind.
std::optional<int> levelAskedBy(std::string_view condition) {
  if (rt::text::length(condition) <= 1) return std::nullopt;
  const auto pair = rt::text::split(condition, ":");
  // The part names its condition by id alone; whether it is about levels stands in that
  // condition's own row.
  const rt::Value kind =
      XMLHelper::findDataByKey("MssionSystem_MissionConditionTemp", {"MissionCondition_Id"}, {pair.front()});
  if (rt::toInt(kind["MissionCondition_Type"]) != MissionConditionTempVO::kLevelCondition) return std::nullopt;
  // A level condition without a value asks for level 0.
  return pair.size() > 1 ? rt::toInt(pair[1]) : 0;
}

}  // namespace

Rows chapters() {
  Rows rows = XMLHelper::getRows(ChapterMapVO::kSheet);
  // Other chapter types go before the sort, so an index into the result counts challenge chapters
  // alone.
  std::erase_if(rows,
                [](const rt::Value& row) { return rt::toInt(row["ChapterType"]) != ChapterMapVO::kChallengeChapter; });
  XMLHelper::sortRows(rows, "Chapter_ID");
  return rows;
}

Rows stageRowsOf(int chapterID) { return XMLHelper::getDataByExactKey(kStageSheet, {"Chapter_ID"}, {chapterID}); }

Rows orderedStagesOf(int chapterID) {
  Rows rows = stageRowsOf(chapterID);
  XMLHelper::sortRows(rows, "Stage_ID");
  return rows;
}

rt::Value stageInfo(int stageID) { return XMLHelper::findDataByKey(kStageSheet, {"Stage_ID"}, {stageID}); }

rt::Value stageTemp(int stageID) { return XMLHelper::getData("BattleSystem_StageTemp", stageID); }

bool isStageUnlocked(int stageID) {
  const auto conditions = conditionsOf(stageID);
  // all_of is true for an empty list, hence the separate test. With parts asking for levels 20 and
  // 30, a character of level 25 fails on the second.
  return !conditions.empty() && std::ranges::all_of(conditions, [](const std::string& condition) {
    const auto level = levelAskedBy(condition);
    return level && role()->level() >= *level;
  });
}

int getStageLevel(int stageID) {
  // Stops at the first level that is not 0: parts asking for 0 and then 20 give 20.
  for (const std::string& condition : conditionsOf(stageID)) {
    if (const int level = levelAskedBy(condition).value_or(0); level != 0) return level;
  }
  return 0;
}

rt::Value resetCostRow(int resetNumber) {
  return XMLHelper::findDataByKey("CostConfig_CostConfig", {"CostSystem", "MaxTime"}, {kChallengeCosts, resetNumber});
}

}  // namespace kesra::passingthrough::ChallengeTables
