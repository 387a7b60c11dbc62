/*
 * Checks what the character has reached against the tables. A condition text is parsed into items,
 * each pairing a table record with the value written after the id, and both the description and
 * the judgement start from those items. The training and rank checks stand apart: they find the
 * row of the next step and compare the character's figures with it.
 */
#include <algorithm>

#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/stage/CMD_CHARACTER_CHAPTER.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/model/vo/sheetvo/RecruitSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/utils/ValtekDebug.h"
#include "runtime/core/Text.h"
#include "ui/utils/DataHelper.h"

namespace kesra {
namespace {

constexpr int kStageCondition = 17;

struct ConditionItem {
  /// Empty for an id that the table lacks.
  rt::Ref<MissionConditionTempVO> record;
  std::string value;
};

rt::Ref<MissionConditionTempVO> conditionById(int id) {
  using Conditions = XMLHelper::Records<MissionConditionTempVO>;
  const auto store = ModelLocator::getInstance();
  // The first call reads the whole table into the model store; later calls search the list kept
  // there. The type boxed here has to match the one unboxed below.
  if (!store->containsKey(ModelKey::MISSION_CONDITIONS)) {
    store->setVO(ModelKey::MISSION_CONDITIONS, rt::Value::of(XMLHelper::readList<MissionConditionTempVO>()));
  }
  const rt::Value kept = store->getVO(ModelKey::MISSION_CONDITIONS);
  for (const auto& condition : kept.unbox<Conditions>()) {
    if (condition->MissionCondition_Id == id) return condition;
  }
  ValtekDebug::log("没有找到conditionId", id);
  XMLHelper::reportMissingRow(MissionConditionTempVO::kSheet, id);
  return nullptr;
}

/// Leaves out the items of id 0.
std::vector<ConditionItem> parseConditions(std::string_view conditions) {
  std::vector<ConditionItem> items;
  for (const std::string& item : rt::text::split(conditions, ",")) {
    auto pieces = rt::text::split(item, ":");
    // An item without ":" gets an empty value instead of a missing piece.
    pieces.resize(2);
    if (const int id = rt::toInt(pieces[0]); id != 0) {
      // An unknown id is kept with an empty record, because the judgement must fail on it; leaving
      // it out would let the condition pass. From "3:20,0:5" one item remains, id 3 with value
      // "20".
      items.push_back({conditionById(id), pieces[1]});
    } else {
      ValtekDebug::log("conditionId为0");
    }
  }
  return items;
}

bool hasStageInPersonal(int stageId) {
  // A missing list counts as an empty one, so no stage is found.
  for (const auto& chapter : DataHelper::getStageAndFBListData().value_or(DataHelper::Chapters())) {
    if (std::ranges::count(chapter->levelArray, stageId) > 0) return true;
  }
  return false;
}

bool isConditionMet(const ConditionItem& item) {
  if (!item.record) return false;
  // The two kinds take their target from different places: a stage id comes from the table row, a
  // level from the text. If id 5 is a level condition, "5:30" needs level 30 or more.
  switch (item.record->MissionCondition_Type) {
    case kStageCondition:
      return hasStageInPersonal(rt::toInt(item.record->MissionCondition_Value));
    case MissionConditionTempVO::kLevelCondition:
      return rt::toInt(item.value) <= role()->level();
    default:
      return false;
  }
}

}  // namespace

std::string DataHelper::getConditionStr(std::string_view conditions) {
  std::vector<std::string> pieces;
  for (const auto& [record, value] : parseConditions(conditions)) {
    if (!record) continue;
    // Only the level's number is in the text, so only that kind shows its value after the
    // description.
    const bool showsValue = record->MissionCondition_Type == MissionConditionTempVO::kLevelCondition;
    pieces.push_back(record->MissionCondition_Descript + (showsValue ? ":" + value : ""));
  }
  return rt::text::join(pieces, "  ");
}

bool DataHelper::judgeEnterConditions(std::string_view conditions) {
  // An empty list is met, so a text with nothing but id 0 lets the character in.
  return std::ranges::all_of(parseConditions(conditions), isConditionMet);
}

std::optional<DataHelper::Chapters> DataHelper::getStageAndFBListData() {
  const rt::Value stored = ModelLocator::getInstance()->getVO("CMD_CHARACTER_CHAPTER_LIST");
  // A missing entry and one of another type both give nullopt, which callers can tell from an
  // empty list.
  if (!stored.holds<Chapters>()) return std::nullopt;
  return stored.unbox<Chapters>();
}

bool DataHelper::checkPractice(double amount) {
  // The row wanted is the step after the present one: with 4 steps done, row 5. Past the last row
  // there is no record and the answer is false.
  const auto next = XMLHelper::readIndexed<ExperiencePointVO>({"ExperiencePoint_ID"}, {role()->practiceNum() + 1});
  return next && amount >= next->Cost;
}

bool DataHelper::checkRankUpgrade() {
  const int count = static_cast<int>(XMLHelper::getRows(RankConfigVO::kSheet).size());
  const int held = role()->militaryRank();
  // At the top the lookup stays on the held rank instead of running past the table. With 10 rows,
  // holding 8 looks up 9, and holding 9 looks up 9 again; the comparison with Rank_ID below then
  // refuses a rank already held.
  const auto rank = XMLHelper::getMRank(held + 1 >= count ? held : held + 1);
  return rank && role()->exploit() >= rank->Prestige && held < rank->Rank_ID;
}

}  // namespace kesra
