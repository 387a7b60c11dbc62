/*
 * Serves mission, broadcast, mail, guild and anti-addiction configuration. Two functions do more
 * than a single lookup: one filters and orders a group of missions, the other turns a condition
 * string into lines of text for display. That text is built by splitting the string, finding the
 * record for each condition id and letting describeCondition place the amount. The rest choose
 * their records by row key, by named columns or by taking the whole sheet.
 */
#include "data/utils/XMLHelper.h"

#include "data/model/vo/sheetvo/GuildSheets.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "runtime/core/Text.h"

namespace kesra::XMLHelper {
namespace {

constexpr int kWarcraftMissions = 6;

/// A condition's description, with the required amount for the conditions that show one.
std::string describeCondition(int id, const std::string& description, const std::string& amount) {
  // The first two ids append the amount after a space. 26002 puts it where the placeholder stands,
  // again with a space before it, so "Reach[0]" with amount 5 becomes "Reach 5". Every other id
  // ignores the amount.
  if (id == 80001 || id == 8001) return description + " " + amount;
  if (id == 26002) return rt::text::replaceFirst(description, "[0]", " " + amount);
  return description;
}

}  // namespace

rt::Value getMisstionTempList() { return getData(MissionTempVO::kSheet); }

rt::Ref<MissionTempVO> getMissionVo(int missionId) { return readRow<MissionTempVO>(missionId); }

// Returns raw rows rather than MissionTempVO records, ordered on Mission_Id so that the result
// does not depend on sheet order.
Rows getWarcraftMissionVO() {
  Rows rows = getDataByKey(MissionTempVO::kSheet, {"Mission_Type"}, {kWarcraftMissions});
  sortRows(rows, "Mission_Id");
  return rows;
}

rt::Ref<MissionConditionTempVO> getMissionConditionVOById(int conditionId) {
  return readRow<MissionConditionTempVO>(conditionId);
}

rt::Ref<ScriptConditionTempVO> getConditionTempVO(int conditionId) {
  return readRow<ScriptConditionTempVO>(conditionId);
}

rt::Ref<DailyMissionConfigTempVO> getDailyMissionConfig(int dailyTasks) {
  return readRow<DailyMissionConfigTempVO>(dailyTasks);
}

// Expects id:amount pairs joined by semicolons: "8001:5;26002:3" gives the heading and two
// indented lines, if both ids have records. The heading is there even when no condition follows,
// so the list is not empty for empty input.
std::vector<std::string> getMissionConditionTempDescript(std::string_view conditions) {
  std::vector<std::string> lines{"需求："};
  for (const std::string& condition : rt::text::split(conditions, ";")) {
    const auto pair = rt::text::split(condition, ":");
    // Drops any piece that is not exactly an id and an amount, such as the empty text after a
    // closing semicolon; this check also makes pair[0] and pair[1] valid below.
    if (pair.size() != 2) continue;
    // The id is passed on as text, without conversion; the number stored in the record then
    // decides how the amount is shown.
    const auto record = readIndexed<MissionConditionTempVO>({"MissionCondition_Id"}, {pair[0]});
    if (!record) continue;
    lines.push_back("    " +
                    describeCondition(record->MissionCondition_Id, record->MissionCondition_Descript, pair[1]));
  }
  return lines;
}

// This function, getMailContent and getOnHookTipBroadcasting read the same record type and differ
// only in the columns they match.
rt::Ref<BroadcastingVO> getBroadcasting(int type) { return readIndexed<BroadcastingVO>({"Broadcasting_Type"}, {type}); }

rt::Ref<BroadcastingVO> getMailContent(int mailTitle) {
  return readIndexed<BroadcastingVO>({"Mail_Title"}, {mailTitle});
}

// The values pair up with the columns by position, so pass four of them: host type, type, action
// subtype and mail title, in that order.
rt::Ref<BroadcastingVO> getOnHookTipBroadcasting(const std::vector<rt::Value>& values) {
  return readIndexed<BroadcastingVO>({"Broadcasting_HostType", "Broadcasting_Type", "Action_SubType", "Mail_Title"},
                                     values);
}

rt::Ref<MailTitleColorVO> getMailTitleSys(int titleCode) { return readRow<MailTitleColorVO>(titleCode); }

rt::Ref<SendTimeColorVO> getMailTimeColor() { return readSettings<SendTimeColorVO>(); }

rt::Ref<MailConfigVO> getMailVO() { return readSettings<MailConfigVO>(); }

Records<UnionConfigTempVO> getUnionConfigTemp() { return readList<UnionConfigTempVO>(); }

Records<UnionPostRightTempVO> getUnionPostRightTemp() { return readList<UnionPostRightTempVO>(); }

Records<UnionUpgradeConfigVO> getUnionUpgradeConfig() { return readList<UnionUpgradeConfigVO>(); }

Records<OfflineConfigVO> getOfflineConfig() { return readList<OfflineConfigVO>(); }

Records<AntiAddictionConfigVO> getAntiAddictionConfig() { return readList<AntiAddictionConfigVO>(); }

rt::Ref<AntiAddictionConfigVO> getAntiAddictionConfigVO() { return readFirst<AntiAddictionConfigVO>(); }

Records<AntiAddiction_BroadcastingVO> getAntiAddiction_Broadcasting() {
  return readList<AntiAddiction_BroadcastingVO>();
}

// Forwards to getAntiAddiction_Broadcasting, so a change there affects callers of both names.
Records<AntiAddiction_BroadcastingVO> getAntiAddiction_BroadcastingList() { return getAntiAddiction_Broadcasting(); }

}  // namespace kesra::XMLHelper
