/*
 * Tests the logic of hooking on a stage: time texts, the number of rounds allowed and proposed,
 * the plan for polling the server, monster lists, reward rows and the bytes of the messages. The
 * logic reads its figures from sheets, so the fixture fills small ones and a test replaces those
 * it wants to vary. The message tests build bodies word by word and need no sheets. The last test
 * passes a parsed reply to the window to see what reaches the role.
 */
#include "data/model/ModelTest.h"
#include "data/model/story/MssionVO.h"
#include "modules/onhook/model/OnHookMessages.h"
#include "modules/onhook/model/OnHookPublicProxy.h"
#include "modules/onhook/view/OnHookWin.h"

namespace kesra::test {
namespace {

using onhook::OnHookPublicProxy;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr int kHookStage = 12;

// Gives each test one stage at 6 vigour a round, 2500 ms a round and a top of 100 rounds, so the
// expected numbers can be worked out by hand.
class OnHookLogicTest : public ModelTest {
 protected:
  OnHookLogicTest() {
    putGrid("BattleSystem_HangOnConfig", {"ID", "Stage_CostTime", "Instance_CostTime", "HangOn_TopCount"},
            {{1, 2500, 2500, 100}});
    stageCosting(6);
    putGrid("CostConfig_CostConfig", {"ID", "CostSystem", "Price"}, {{901, 9, 2}});
  }

  // Writes the stage sheet anew with its single row, so a test can change the cost halfway
  // through.
  static void stageCosting(int vigourCost) {
    putGrid("BattleSystem_StageTemp", {"Stage_ID", "Vigor_Cost", "Monster_Info", "Stage_Type"},
            {{kHookStage, vigourCost, "Crab X 2,Squid X 1", 1}});
  }

  rt::Ref<OnHookPublicProxy> logic() {
    const auto shared = rt::make<OnHookPublicProxy>();
    shared->setData(rt::make<OnHookDataVO>(kHookStage));
    return shared;
  }

  /// A mission under way of condition type 17 for a stage, with the factor, the required count and the progress.
  static MssionVO stageMission(int id, int stage, int factor, int required, int progress) {
    // Each mission gets its own condition, numbered 9000 + id. The mission's row names that
    // condition with the required count, the condition's row holds "stage,factor", and the
    // progress is in the returned object. For mission 1 on stage 12 with factor 1 and 5 required,
    // the two texts are "9001:5" and "12,1".
    putSheetRow("MssionSystem_MissionTemp", id, {{"Mission_Id", id}, {"Mission_CompleteCondition", fmt(id, required)}});
    conditions.push_back({{"MissionCondition_Id", 9000 + id},
                          {"MissionCondition_Type", 17},
                          {"MissionCondition_Value", std::to_string(stage) + "," + std::to_string(factor)}});
    putSheet("MssionSystem_MissionConditionTemp", {"MissionCondition_Id"}, conditions);
    return {.mssionID = id, .mssionState = 3, .processlist = {{.conditionID = 9000 + id, .taskData = progress}}};
  }

  static std::string fmt(int id, int required) { return std::to_string(9000 + id) + ":" + std::to_string(required); }

  // The sheet is handed over whole each time, so the rows are collected in `missions`; passing
  // only the new row would leave out the earlier missions.
  static void putSheetRow(const std::string& sheet, int id, rt::ValueMap row) {
    missions.push_back(std::move(row));
    putSheet(sheet, {"Mission_Id"}, missions);
    (void)id;
  }

  static inline std::vector<rt::ValueMap> missions, conditions;
  // The collected rows are static and outlive the fixture object, so they must be emptied or the
  // next test would inherit them.
  void TearDown() override {
    missions.clear();
    conditions.clear();
  }
};

TEST_F(OnHookLogicTest, TimesReadBackAsTheyAreWritten) {
  // 3909 s is 3600 + 5 * 60 + 9, and hours run past 24. Negative times divide towards zero: -65
  // gives -1 minute and -5 seconds, which add up to -65 again when read back.
  const std::pair<int, std::string_view> kTexts[] = {{0, "0:00:00"},    {59, "0:00:59"},      {3600, "1:00:00"},
                                                     {3909, "1:05:09"}, {100000, "27:46:40"}, {-5, "0:00:-5"},
                                                     {-65, "0:-1:-5"}};
  for (const auto& [seconds, text] : kTexts) {
    EXPECT_EQ(OnHookPublicProxy::timeToString(seconds), text);
    EXPECT_EQ(OnHookPublicProxy::stringToTime(text), seconds) << text;
  }
  // A text is read either as three parts or as one plain number of seconds. Two parts, letters and
  // an empty text give 0.
  for (const auto& [text, seconds] : {std::pair{"abc", 0}, {"1:2", 0}, {"90", 90}, {"", 0}}) {
    EXPECT_EQ(OnHookPublicProxy::stringToTime(text), seconds) << text;
  }
  // A round of 2500 ms counts as 2 s, so ten make 20; cutting the sum instead would give 25.
  EXPECT_EQ(logic()->GKToTime(10), 20) << "each round's seconds are cut first";
}

TEST_F(OnHookLogicTest, TheMostRoundsFollowTheVigourUpToTheTop) {
  struct Case {
    int vigour, cost, top, most;
  };
  // The vigour divided by the cost is cut to whole rounds, 45 / 6 to 7, and then held to the top,
  // 1000 to 50. A stage that costs nothing must not be divided by and gets the top itself.
  for (const auto& [vigour, cost, top, most] :
       {Case{45, 6, 100, 7}, Case{5, 6, 100, 0}, Case{1000, 1, 50, 50}, Case{30, 0, 40, 40}}) {
    putGrid("BattleSystem_HangOnConfig", {"ID", "Stage_CostTime", "Instance_CostTime", "HangOn_TopCount"},
            {{1, 2500, 2500, top}});
    stageCosting(cost);
    role()->vigour = vigour;
    EXPECT_EQ(logic()->getMaxGK(), most) << vigour << " vigour at " << cost;
  }
}

TEST_F(OnHookLogicTest, TheProposalIsWhatTheMissionsStillNeed) {
  role()->vigour = 600;
  // 600 vigour would pay for 100 rounds, so the 10 is the default proposal. With 42 vigour only 42
  // / 6 = 7 rounds are possible, and that limit wins.
  EXPECT_EQ(logic()->getMaxNum(), 10) << "no mission asks";
  role()->vigour = 42;
  EXPECT_EQ(logic()->getMaxNum(), 7) << "the most is lower";

  role()->vigour = 600;
  // Mission 1 still needs 5 - 2 = 3. Mission 2 accepts any stage through its -1 and needs 3 with
  // factor 2, which makes 6. Mission 3 is for stage 99 and must be passed over, as its larger
  // numbers would otherwise win.
  role()->mssionVOlist = SharedList<MssionVO>(
      {stageMission(1, kHookStage, 1, 5, 2), stageMission(2, -1, 2, 3, 0), stageMission(3, 99, 9, 9, 0)});
  EXPECT_EQ(logic()->getMaxNum(), 6) << "the larger need, any stage's";
  role()->vigour = 30;
  EXPECT_EQ(logic()->getMaxNum(), 5) << "within the most";
}

TEST_F(OnHookLogicTest, PollsFollowTheRoundsThatTheServerReports) {
  struct Case {
    int type, total, finished;
    double elapsed;
    std::vector<double> schedule;
    double countdownMs;
    int shown;
    bool allDone;
  };
  // The first wait is what is left of the round under way. At 61.5 s that round is 1.5 s old,
  // leaving 58.5; at 185 s, 5 s past the third minute, 55 are left; at exactly 300 s a full 60
  // remain. A finished stage is not `allDone`, but a finished instance is.
  const Case kCases[] = {
      // 5 stage rounds of 60 s, one done after 61.5 s: 238.5 s are shown as 238.
      {OnHookDataVO::kStage, 5, 1, 61.5, {58.5, 62}, 239'000, 238, false},
      {OnHookDataVO::kStage, 5, 5, 300, {60, 62}, 0, 0, false},
      // An instance of 60 s waves: the wait of the wave under way, cut.

      {OnHookDataVO::kInstance, 3, 3, 185, {55, 62}, 0, 0, true},
  };
  for (const auto& expected : kCases) {
    const auto plan =
        OnHookPublicProxy::planPolls(expected.type, expected.total, expected.finished, expected.elapsed, 60, 60);
    EXPECT_EQ(plan.schedule, expected.schedule) << expected.type << " " << expected.finished;
    EXPECT_EQ(plan.countdownMs, expected.countdownMs) << expected.type << " " << expected.finished;
    EXPECT_EQ(plan.shownSeconds, expected.shown);
    EXPECT_EQ(plan.allDone, expected.allDone);
  }
}

TEST_F(OnHookLogicTest, AnInstancesMonstersAreCountedByName) {
  putGrid("BattleSystem_StageData", {"Wave_ID", "Stage_ID", "Monster_Order", "BattleData_ID"},
          {{1, kHookStage, 1, 70}, {2, kHookStage, 2, 71}, {3, kHookStage, 3, 72}});
  // -1 marks an empty place. Monsters 500 and 501 share the name Crab, so counting by name has to
  // merge them.
  putGrid("BattleSystem_BattleDataTemp",
          {"MonsterData_ID", "MonsterData_F", "MonsterData_M1", "MonsterData_M2", "MonsterData_M3", "MonsterData_D1",
           "MonsterData_D2", "MonsterData_D3"},
          {{70, 500, -1, -1, -1, -1, -1, -1}, {71, 500, 501, -1, -1, -1, -1, -1}, {72, 502, -1, -1, -1, -1, -1, -1}});
  putGrid("MonsterSystem_BattleMonsterTemp", {"monster_id", "monster_name"},
          {{500, "Crab"}, {501, "Crab"}, {502, "Eel"}});
  // Waves 1 and 2 hold one Crab and then two, and the Eel of wave 3 stays out. Without a range all
  // three waves count, and the order of the names is left open.
  EXPECT_THAT(logic()->getTranMonsterInfo(kHookStage, 1, 2), ElementsAre("Crab X 3"));
  EXPECT_THAT(logic()->getTranMonsterInfo(kHookStage), UnorderedElementsAre("Crab X 3", "Eel X 1"));
}

TEST(OnHookWaveRowsTest, AnInstancesReportBecomesOneRowPerWaveWithTheClearOnTheLast) {
  const auto entry = [](int wave) {
    auto made = rt::make<MonsterObjectListVO>();
    made->mWave = wave;
    made->Num = 1;
    made->list.push_back(rt::make<BonusResult>());
    return made;
  };
  GameHangUpBonus round;
  round.dNum = 1;
  round.monsterList = {entry(3), entry(4)};
  round.gkList = entry(0);
  // The clear belongs to the whole round, so it goes on the last row alone; on each row its
  // rewards would be listed twice.
  const auto rows = onhook::OnHookWin::waveRows(round);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->monsterList.at(0)->mWave, 3);
  EXPECT_FALSE(rows[0]->gkList);
  EXPECT_EQ(rows[1]->gkList, round.gkList);

  // With no waves there is no row to carry the clear, so one is made for it with `mNum` 0. Without
  // a clear either, no row is left.
  round.monsterList.clear();
  const auto clearOnly = onhook::OnHookWin::waveRows(round);
  ASSERT_EQ(clearOnly.size(), 1u) << "the clear's rewards are not lost";
  EXPECT_EQ(clearOnly[0]->mNum, 0);
  EXPECT_EQ(clearOnly[0]->gkList, round.gkList);
  round.gkList = nullptr;
  EXPECT_TRUE(onhook::OnHookWin::waveRows(round).empty());
}

TEST(OnHookMessagesTest, RequestsAreTheirWords) {
  onhook::MessageVO10146 start(12, 3);
  start.toDataStream();
  // Eight zero bytes come first, then the stage and the rounds as 32-bit words, lowest byte first.
  EXPECT_EQ(start.contentData.bytes(), rt::Bytes({0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 3, 0, 0, 0}));
  onhook::MessageVO10147 finish(1);
  finish.toDataStream();
  EXPECT_EQ(finish.contentData.length(), 12u);
  EXPECT_EQ(finish.contentData.bytes().back(), 0);
  EXPECT_EQ(finish.contentData.bytes()[8], 1);
  onhook::MessageVO10148 poll;
  poll.toDataStream();
  EXPECT_EQ(poll.contentData.bytes(), rt::Bytes(8));
}

TEST(OnHookMessagesTest, RepliesCarryTheirStateOnlyWithSuccess) {
  onhook::MessageVO20148 refused;
  // The third word is the vigour and the fourth the result. The vigour is read even on a refusal,
  // but no state follows it.
  auto body = wordStream({0, 7, 40, 2});
  refused.parse(body);
  EXPECT_FALSE(refused.hangupInfo);
  EXPECT_EQ(refused.vigour, 40u);

  // Success: the state of a stage of 5 rounds, one done, with one round of one wave and a stage clear.
  const std::vector<std::int64_t> state{9,
                                        12,
                                        1000,
                                        0,
                                        62500,
                                        0,
                                        5,
                                        1,
                                        0,
                                        1,
                                        /* round */ 1,
                                        1,
                                        /* wave */ 1,
                                        1,
                                        1,
                                        100,
                                        5000,
                                        0,
                                        /* clear */ 0};
  std::vector<std::int64_t> stop{0, 7, 40, 1};
  // The reply is four leading words with result 1 for success, then the state, then three 64-bit
  // totals with the low word first. Gold is the second total, hence 90.
  stop.insert(stop.end(), state.begin(), state.end());
  stop.insert(stop.end(), {800, 0, 90, 0, 12, 0});
  const DataStream stopBody = wordStream(stop);
  // On a body that is cut short, `parse` may return without a state instead of throwing. The
  // lambda turns that into the error, so a missing state counts as a failed read.
  expectReadsExactly(stopBody, [](DataStream& stream) {
    onhook::MessageVO20147 reply;
    reply.parse(stream);
    if (!reply.hangupInfo) throw EndOfDataError("no state");
  });
  onhook::MessageVO20147 reply;
  // A stream of its own over the same bytes, so that this read starts at the beginning.
  DataStream whole(stopBody.bytes());
  reply.parse(whole);
  ASSERT_TRUE(reply.hangupInfo);
  // The state holds both times as 64-bit values: 62,500 - 1000 = 61,500 ms since the start.
  EXPECT_EQ(reply.hangupInfo->currentTime - reply.hangupInfo->startTime, 61500);
  ASSERT_EQ(reply.hangupInfo->gameHangUpBonus.size(), 1u);
  EXPECT_EQ(reply.hangupInfo->gameHangUpBonus[0]->mNum, 1);
  EXPECT_FALSE(reply.hangupInfo->gameHangUpBonus[0]->gkList) << "a clear without rewards";
  EXPECT_EQ(reply.gold, 90);
}

TEST(OnHookMessagesTest, TheStartsTextIsItsResults) {
  // The third word is the result. 0, 1 and 12 have no text and must leave the message empty.
  for (const auto& [result, text] :
       {std::pair{9u, "超过最大挂机次数"}, {1u, ""}, {0u, ""}, {12u, ""}, {5u, "活力不够"}}) {
    onhook::MessageVO20146 reply;
    auto body = wordStream({0, 7, result, 12, 3, 0, 0});
    reply.parse(body);
    EXPECT_EQ(reply.msg, text) << result;
  }
}

}  // namespace
}  // namespace kesra::test

namespace kesra::test {
namespace {

TEST_F(OnHookLogicTest, AStopAnsweredWithoutItsStateKeepsTheMoney) {
  // Amounts other than zero, so that totals overwritten with nothing would be noticed.
  role()->gold = 500;
  role()->silver = 800;
  role()->giftGold = 60;
  const auto window = rt::make<onhook::OnHookWin>();
  auto reply = rt::make<onhook::MessageVO20147>();
  auto body = wordStream({0, 7, 40, 1});  // success, cut before the state and the totals
  reply->parse(body);
  ASSERT_FALSE(reply->hangupInfo);
  window->update(reply);
  // The vigour stands before the cut and is taken over. The totals were never read, so the role
  // must keep its own.
  EXPECT_EQ(role()->vigour(), 40);
  EXPECT_EQ(role()->gold(), 500);
  EXPECT_EQ(role()->silver(), 800);
  EXPECT_EQ(role()->giftGold(), 60);
}

}  // namespace
}  // namespace kesra::test
