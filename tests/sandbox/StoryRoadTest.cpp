#include <set>
#include <string>

#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/Player.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Tasks.h"
#include "sandbox/server/features/WorldMap.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

constexpr int kFight = 10000, kClaim = 10058, kResetInstance = 10275;
constexpr int kMainTask = 1, kStoryStage = 1, kInstanceStage = 2, kChartChapter = 1, kLevelCondition = 8;

/// A new captain, just created, on the server; nothing but the server's own replies raise him.
class StoryRoadTest : public ContentTest {
 protected:
  StoryRoadTest() {
    loadContent(Scenario::NewAccount);
    connect();
    server.player().state<sandbox::Character>().create(server.player(), 1001, "新船长");
  }

  sandbox::Player& peer() { return server.player(); }
  sandbox::Character& captain() { return peer().state<sandbox::Character>(); }

  /// The main task that is under way or waits for its claim; 0 when none is.
  int currentMainTask() {
    for (const auto& [id, task] : peer().state<sandbox::Tasks>().tasks) {
      if (peer().sheet("MssionSystem_MissionTemp").row(id).number("Mission_Type") != kMainTask) continue;
      if (task.state == sandbox::Tasks::kInProgress || task.state == sandbox::Tasks::kClaimable) return id;
    }
    return 0;
  }

  /// The level that a stage's entry condition asks, as the chart checks it before the stage's fight; 0 for none.
  int levelAsked(int stageId) {
    const std::string condition = sandbox::stageRow(peer(), stageId).text("Enter_Condition");
    int level = 0;
    for (std::size_t at = 0; at < condition.size();) {
      const std::size_t end = std::min(condition.find(';', at), condition.size());
      const std::string entry = condition.substr(at, end - at);
      at = end + 1;
      const std::string id = entry.substr(0, entry.find(':'));
      const auto& kinds = peer().sheet("MssionSystem_MissionConditionTemp");
      if (kinds.has(id) && kinds.row(id).number("MissionCondition_Type") == kLevelCondition) {
        level = std::max(level, std::stoi(entry.substr(entry.find(':') + 1)));
      }
    }
    return level;
  }

  /// Plays the stage once, group after group, as the chart offers them; a tired captain waits for his vigour first.
  /// An instance of a chapter whose run another instance holds is entered once the captain has reset that run.
  void playStage(int stageId) {
    auto& character = captain();
    const sandbox::Row& stage = sandbox::stageRow(peer(), stageId);
    character.vigour = std::max(character.vigour, stage.number("Vigor_Cost"));
    const auto& runs = peer().state<sandbox::Voyage>().runs;
    if (const auto run = runs.find(stage.number("Chapter_ID")); stage.number("Stage_Type") == kInstanceStage &&
                                                                run != runs.end() && run->second.beaten > 0 &&
                                                                run->second.stageId != stageId) {
      rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, wire::message(kResetInstance, 0, 0, run->first));
      settle();
    }
    const int groups = int(peer().sheet("SceneSystem_ChapterInfo").where("Stage_ID", stageId).size());
    for (int flag = 1; flag <= groups; ++flag) {
      rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, wire::message(kFight, 0, 0, stageId, flag));
      settle();
    }
  }
};

// From the creation the main tasks lead a new captain through every stage of every chapter, each one asking no more
// level than the road before it has given; the story does not end at the crater with an empty task window. Where the
// crater's fight asked level 30 of a captain whom the road had raised to 13, and nothing came after it, the road
// stopped there.
TEST_F(StoryRoadTest, TheMainTasksLeadThroughEveryChapterAtLevelsTheRoadGives) {
  // The guide's first stage, before any task names one.
  constexpr int kFirstStage = 200101;
  playStage(kFirstStage);
  std::set<int> stagesPlayed{kFirstStage}, tasksClaimed;
  for (int task = currentMainTask(); task != 0 && tasksClaimed.size() < 100; task = currentMainTask()) {
    SCOPED_TRACE("task " + std::to_string(task));
    auto& board = peer().state<sandbox::Tasks>();
    const int stage = sandbox::taskStage(peer(), task);
    if (board.tasks[task].state == sandbox::Tasks::kInProgress) {
      ASSERT_NE(stage, 0) << "the task names no stage to fight in";
      ASSERT_GE(captain().level, levelAsked(stage)) << "stage " << stage << " asks a level that the road has not given";
      for (int run = 0; run < 5 && board.tasks[task].state == sandbox::Tasks::kInProgress; ++run) playStage(stage);
      ASSERT_EQ(board.tasks[task].state, sandbox::Tasks::kClaimable) << "its stage's fights do not finish it";
      stagesPlayed.insert(stage);
    }
    rt::sendNotification(SwapNoteStr::SWAP_SEND_COMMAND, wire::message(kClaim, 0, 0, task));
    settle();
    ASSERT_EQ(board.tasks[task].state, sandbox::Tasks::kClaimed);
    tasksClaimed.insert(task);
  }
  // The stages and instances of the chart's chapters, not those of the other features' own chapters.
  const sandbox::Sheet& chapters = peer().sheet("SceneSystem_ChapterMap");
  for (const sandbox::Row& stage : peer().sheet("BattleSystem_StageTemp").rows()) {
    const std::string chapter = std::to_string(stage.number("Chapter_ID"));
    const int type = stage.number("Stage_Type");
    if ((type == kStoryStage || type == kInstanceStage) &&
        chapters.row(chapter).number("ChapterType") == kChartChapter) {
      EXPECT_TRUE(stagesPlayed.contains(std::stoi(stage.key))) << "no main task leads to stage " << stage.key;
    }
  }
  // Every main task after the new captain's first came on the way: the road leads on into the chapters' instances,
  // the hard one too, past the last story stage, and ends only with the last of them.
  ASSERT_FALSE(tasksClaimed.empty());
  for (const sandbox::Row& task : peer().sheet("MssionSystem_MissionTemp").where("Mission_Type", kMainTask)) {
    if (std::stoi(task.key) < *tasksClaimed.begin()) continue;
    EXPECT_TRUE(tasksClaimed.contains(std::stoi(task.key))) << "the road never gives task " << task.key;
  }
}

}  // namespace
}  // namespace kesra::test
