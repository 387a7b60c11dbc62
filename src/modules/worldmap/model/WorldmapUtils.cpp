// The progress and the tables. What moves the window or the scene is in view/WorldmapNavigation.cpp.
#include "modules/worldmap/model/WorldmapUtils.h"

#include <algorithm>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "data/utils/XMLHelper.h"
#include "mdata/Core.h"
#include "mdata/Message.h"
#include "runtime/core/Text.h"
#include "ui/utils/InfoText.h"
#include "world/scene/SceneUtils.h"

namespace kesra::worldmap::WorldmapUtils {
namespace {

// The kinds of condition that can bar a stage.
constexpr int kStageCondition = 28;
// The `comeIn` of a chapter that a new stage found open, and of one that it opened.
constexpr int kChapterKnown = 1, kChapterNew = 2;

using Chapters = std::vector<rt::Ref<CMD_CHARACTER_CHAPTER>>;

// The vector is a copy but its elements are shared: changing a chapter through it lasts, while
// adding one must go to the list in state().
Chapters chapters() { return state()->mapData ? state()->mapData->list : Chapters(); }

rt::Value firstMonsterRow(int stageID) {
  return XMLHelper::findDataByKey(ChapterInfoVO::kSheet, {"Stage_ID"}, {stageID});
}

// Needs `mapData` to be present, which addStage checks beforehand. A chapter made here starts
// without stages; the caller adds the first.
rt::Ref<CMD_CHARACTER_CHAPTER> openChapter(int mapID) {
  rt::Ref<CMD_CHARACTER_CHAPTER> target;
  for (const auto& chapter : chapters()) {
    if (chapter->levelID != mapID) continue;
    chapter->comeIn = kChapterKnown;
    target = chapter;
  }
  if (target) return target;

  target = rt::make<CMD_CHARACTER_CHAPTER>();
  target->levelID = mapID;
  target->comeIn = kChapterNew;
  state()->mapData->list.push_back(target);
  return target;
}

void appendStage(int stageID, std::vector<int>& stages, std::map<int, int>& clears, int& sum) {
  // A stage that is already listed must stop here, or it would appear twice and its clear count
  // would fall back to 0.
  if (std::ranges::count(stages, stageID) > 0) return;
  stages.push_back(stageID);
  clears[stageID] = 0;
  sum = static_cast<int>(stages.size());
}

/// What the character lacks for a condition "id:value"; empty when it is met.
std::string shortfall(std::string_view entry) {
  // For a level condition the number after the colon is the level needed: with 20 there, a
  // character of level 18 is told "需要等级20". An id without a condition row bars nothing.
  const auto pair = rt::text::split(entry, ":");
  const auto condition = XMLHelper::readIndexed<MissionConditionTempVO>({"MissionCondition_Id"}, {pair.front()});
  if (!condition) return {};

  if (condition->MissionCondition_Type == MissionConditionTempVO::kLevelCondition && pair.size() > 1) {
    if (role()->level() < rt::toInt(pair[1])) return "需要等级" + pair[1];
  } else if (condition->MissionCondition_Type == kStageCondition) {
    // The stage to be cleared comes from the condition's own row, not from the value in the entry.
    const int needed = rt::toInt(condition->MissionCondition_Value);
    if (getTGCount(needed) < 1) return "需要通过关卡 " + getStageTemp(needed)->Stage_Name;
  }
  return {};
}

}  // namespace

// One shared object for all the functions here. The requests below also bind their callbacks to
// it, as free functions have no object of their own.
rt::Ref<State> state() { return &rt::instance<State>(); }

// Instances

void updateTranData(int mapID, const Done& done) {
  const auto store = [done](const rt::Ref<MessageVO>& reply) {
    // Stored before `done` runs, so that `done` can read the new data; hasTranFight depends on
    // this order.
    state()->tranData = wire::reply<M20274>(reply);
    done();
  };
  Core::msg().send(M10274::create(mapID), {state(), store});
}

void resetTran(int mapID, const Done& done) {
  // `done` runs whatever the result was. `tranData` is not changed here, so a caller that needs
  // the counts after the reset has to call updateTranData.
  const auto report = [done](const rt::Ref<MessageVO>& reply) {
    if (const std::string text = wire::reply<M20275>(reply).msg(); !text.empty()) DisplayHelper::showInfoTxt(text);
    done();
  };
  Core::msg().send(M10275::create(mapID), {state(), report});
}

void hasTranFight(const rt::Callback<void(bool)>& answer) {
  // With nothing fetched yet, it asks for the character's map and then calls itself again; by then
  // `tranData` is filled, so the second pass gives the answer.
  if (!state()->tranData) return updateTranData(role()->mapID(), {state(), [answer] { hasTranFight(answer); }});
  const auto instance = selectedInstance();
  // With a Monster_Wave of 5, 3 beaten gives true and 5 beaten gives false. A missing instance row
  // gives false as well.
  answer(instance && state()->tranData->nowMonster != instance->Monster_Wave);
}

// Progress

rt::Ref<CMD_CHARACTER_CHAPTER> searchMap(int mapID) {
  for (const auto& chapter : chapters()) {
    if (chapter->levelID == mapID) return chapter;
  }
  return nullptr;
}

std::vector<int> getMapTranID(int mapID) {
  const auto chapter = searchMap(mapID);
  return chapter ? chapter->cloneArray : std::vector<int>();
}

// Searches the story and instance counts of every open chapter, since a stage id alone does not
// tell where it belongs. 0 can mean a stage not yet cleared or one not open.
int getTGCount(int stageID) {
  for (const auto& chapter : chapters()) {
    for (const auto* clears : {&chapter->tgLevelCount, &chapter->tgCloneCount}) {
      if (clears->contains(stageID) && clears->at(stageID) > 0) return clears->at(stageID);
    }
  }
  return 0;
}

void setTGCount(int stageID) {
  for (const auto& chapter : chapters()) {
    for (auto* clears : {&chapter->tgLevelCount, &chapter->tgCloneCount}) {
      // Only a stage that is already listed is counted, so addStage has to come before the first
      // clear is recorded.
      if (clears->contains(stageID)) ++clears->at(stageID);
    }
  }
}

void addStage(int stageID) {
  // Without the line-map data there is no list to add to, and openChapter would read an empty
  // optional.
  if (!state()->mapData) return;
  const auto stage = getStageInfo(stageID);
  if (!stage) return XMLHelper::reportMissingRow(ChapterInfoVO::kSheet, stageID);

  const auto chapter = openChapter(stage->Chapter_ID);
  // Instance and story stages have separate lists, counts and sums in the chapter; getMapTranID
  // returns only the instance ones.
  if (SceneUtils::isTranscript(stageID)) {
    appendStage(stageID, chapter->cloneArray, chapter->tgCloneCount, chapter->sumClone);
  } else {
    appendStage(stageID, chapter->levelArray, chapter->tgLevelCount, chapter->sumLevel);
  }
}

// Only checks and spends nothing. Vigour comes first, then the conditions in the order of the
// table, and the first one not met supplies the message. Vigour equal to the cost is enough.
EnterCheck checkEnterStage(int stageID) {
  const rt::Value stage = XMLHelper::getData(StageTempVO::kSheet, stageID);
  if (role()->vigour() < rt::toInt(stage["Vigor_Cost"])) return {false, "活力值不足，进入失败"};
  for (const std::string& entry : rt::text::split(rt::toText(stage["Enter_Condition"]), ";")) {
    if (std::string lack = shortfall(entry); !lack.empty()) return {false, std::move(lack)};
  }
  return {};
}

// Tables

rt::Ref<WorldMapVO> seachWordMapInfo(int mapID) { return SceneUtils::seachWordMapInfo(mapID); }

// Looks in the monster sheet by its Stage_ID column, whereas getStageTemp below reads the stage's
// own row from another sheet.
rt::Ref<ChapterInfoVO> getStageInfo(int stageID) { return ChapterInfoVO::readData(firstMonsterRow(stageID)); }

rt::Ref<StageTempVO> getStageTemp(int stageID) { return XMLHelper::readRow<StageTempVO>(stageID); }

int stageType(int stageID) { return rt::toInt(firstMonsterRow(stageID)["StageType"]); }

rt::Ref<InstanceMessageVO> getInstanceMessage(int chapterID, int difficulty) {
  return XMLHelper::readIndexed<InstanceMessageVO>({"Chapter_ID", "Instance_Difficulty"}, {chapterID, difficulty});
}

// Worked out anew on each call, so the result follows the character's map and `selectStageType` as
// they change.
rt::Ref<InstanceMessageVO> selectedInstance() { return getInstanceMessage(role()->mapID(), state()->selectStageType); }

}  // namespace kesra::worldmap::WorldmapUtils
