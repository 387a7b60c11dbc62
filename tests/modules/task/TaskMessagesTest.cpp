/*
 * Checks the task messages word by word in both directions, then the progress figure shown for a
 * task. Requests are built and their bodies read back as unsigned words; replies are written with
 * words() and parsed through readsExactly(), which also tries each shorter body. Numbers in the
 * replies are chosen so that a wrong width, sign or entry length shows up in the values that
 * follow.
 */
#include "data/model/reward/BonusType.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "modules/task/model/TaskListVO.h"
#include "modules/task/model/TaskMessages.h"
#include "support/AppTest.h"

namespace kesra::test {
namespace {

using namespace task;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Rewinds the given stream first, since writing leaves it at its end. The cast keeps words
// unsigned, so a mark written as -1 compares equal to 0xFFFFFFFF.
std::vector<std::int64_t> wordsOf(DataStream& body) {
  std::vector<std::int64_t> words;
  body.setPosition(0);
  while (body.bytesAvailable() >= 4) words.push_back(static_cast<std::uint32_t>(body.readInt()));
  return words;
}

CharacterMissionItemVO entry(int condition, int reached) {
  CharacterMissionItemVO item;
  item.conditionID = condition;
  item.taskData = reached;
  return item;
}

// Writes the parts one after another as 32-bit words and rewinds. Values above the signed range
// keep their bits, so 0x80000000 reads back as -2147483648.
template <class... Parts>
DataStream words(const Parts&... parts) {
  DataStream stream;
  for (const std::vector<std::int64_t>& part : {std::vector<std::int64_t>(parts)...}) {
    for (const std::int64_t value : part) stream.writeInt(value);
  }
  stream.setPosition(0);
  return stream;
}

/// Reads the whole body, and fails cleanly on every shorter one.
template <class Reply>
Reply readsExactly(const DataStream& body) {
  // Goes up byte by byte, so cuts in the middle of a word are tried as well as those between
  // words.
  for (std::size_t size = 0; size < body.length(); ++size) {
    DataStream cut(rt::ByteView(body.bytes()).first(size));
    EXPECT_THROW(wire::read<Reply>(cut), EndOfDataError) << "cut to " << size;
  }
  DataStream whole(body.bytes());
  const auto reply = wire::read<Reply>(whole);
  // Nothing may be left over: a reader that skipped a field at the end would pass the cuts above
  // but fail here.
  EXPECT_EQ(whole.bytesAvailable(), 0u);
  return reply;
}

using TaskMessages = AppTest;

TEST_F(TaskMessages, AClaimSendsEachRewardEntryAsItsTypeMarkACountAndTheValues) {
  // The mark that opens each reward entry. The count and the values follow; the kind before the
  // colon is not sent. Kind 8 sends three values and fills a missing one with 0, so "8:2001,3"
  // gives 2001, 3, 0. Kind 14 sends just its first, and text that is no number becomes 0. A reward
  // without a colon sends no entry at all.
  constexpr std::int64_t kEntry = 0xFFFFFFFF;
  const struct {
    std::vector<std::string> rewards;
    std::vector<std::int64_t> entries;
  } cases[] = {
      {{"8:2001,3,5", "1:500"}, {kEntry, 3, 2001, 3, 5, kEntry, 1, 500}},
      {{"14:305,4,1"}, {kEntry, 1, 305}},
      {{"8:2001,3"}, {kEntry, 3, 2001, 3, 0}},
      {{"3:abc"}, {kEntry, 1, 0}},
      {{""}, {}},
      {{"500", "", "5:20"}, {kEntry, 1, 20}},
  };
  for (const auto& [rewards, entries] : cases) {
    auto request = Msg10058::createMsg(77, rewards);
    std::vector<std::int64_t> expected{0, 0, 77};
    expected.insert(expected.end(), entries.begin(), entries.end());
    EXPECT_EQ(request->messageID, 10058);
    EXPECT_THAT(wordsOf(request->contentData), ElementsAreArray(expected)) << testing::PrintToString(rewards);
  }
}

TEST_F(TaskMessages, TheListAndStateRequestsNameOnlyTheirListOrTask) {
  auto list = Msg10057::creatMsg(kAllTasks);
  auto state = Msg10075::createMsg(4001);
  EXPECT_EQ(list->messageID, 10057);
  // Two zero words lead the body, then the list number, which is 5 for kAllTasks.
  EXPECT_THAT(wordsOf(list->contentData), ElementsAre(0, 0, 5));
  EXPECT_EQ(state->messageID, 10075);
  EXPECT_THAT(wordsOf(state->contentData), ElementsAre(0, 0, 4001));
}

TEST_F(TaskMessages, AListReadsEveryTaskWithItsProgressTimesAndSignedCounts) {
  const std::vector<std::int64_t> head{9, 8, 5, 2};  // serial, character, list type, tasks
  // One progress entry; refreshed at 2^32 + 5, ending at 5.
  const std::vector<std::int64_t> first{8, 4001, 3, 1, 800, 7, 5, 1, 5, 0, 0, 0, 1};
  // No progress entries, so this task is two words shorter than the first; a reader with a fixed
  // length would lose its place here.
  const std::vector<std::int64_t> second{8, 4002, 4, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<std::int64_t> counts{0x80000000, 0xFFFFFFFF};
  const auto reply = readsExactly<Msg20057>(words(head, first, second, counts));
  EXPECT_EQ(reply.taskType, 5u);
  ASSERT_EQ(reply.list.size(), 2u);
  const CharacterMission& task = reply.list[0];
  EXPECT_THAT((std::array{task.taskID, task.taskState, task.hasRead}), ElementsAre(4001, 3, 1));
  EXPECT_THAT(task.tasklist, ElementsAre(entry(800, 7)));
  // High word 1 and low word 5: 4294967296 + 5.
  EXPECT_EQ(task.taskRefreshTime, 4294967301);
  EXPECT_EQ(task.taskEndTime, 5);
  EXPECT_TRUE(reply.list[1].tasklist.empty());
  EXPECT_EQ(reply.taskNum, -2147483648);
  EXPECT_EQ(reply.freeNumUsed, -1);

  const auto empty = readsExactly<Msg20057>(words(std::vector<std::int64_t>{0, 0, 1, 0, 3, 2}));
  EXPECT_TRUE(empty.list.empty());
  EXPECT_THAT((std::array{empty.taskNum, empty.freeNumUsed}), ElementsAre(3, 2));

  // Announces 2147483647 tasks and then has two words left. Reading must stop with the end of the
  // data rather than trust the number and make room for that many.
  DataStream oversized = words(std::vector<std::int64_t>{0, 0, 5, 0x7FFFFFFF, 8, 4001});
  EXPECT_THROW(wire::read<Msg20057>(oversized), EndOfDataError);
}

TEST_F(TaskMessages, AClaimReplyReadsItsItemsRewardsAndCount) {
  const std::vector<std::int64_t> head{0, 8, 4001, 3};  // serial, character, task, result
  const std::vector<std::int64_t> items{2, 2001, 2002};
  // Silver with its amount and new total, a kind without a body, one that nobody knows, and one of a single value.
  const std::vector<std::int64_t> rewards{4,  BonusType::kSilver,    500, 1500, 0, BonusType::kCash,
                                          99, BonusType::kVipPoints, 7};
  const auto reply = readsExactly<Msg20058>(words(head, items, rewards, std::vector<std::int64_t>{4}));
  EXPECT_EQ(reply.taskID, 4001u);
  EXPECT_THAT(reply.itemList, ElementsAre(2001, 2002));
  ASSERT_EQ(reply.bonusList.size(), 4u);
  EXPECT_EQ(reply.bonusList[0]->dataBonus, 500);
  EXPECT_EQ(reply.bonusList[0]->coinSilver, 1500);
  // The unknown kind 99 keeps its place in the list as type 0 and takes no further words, so the
  // VIP points after it still read their 7.
  EXPECT_EQ(reply.bonusList[2]->bonusType, 0);
  EXPECT_EQ(reply.bonusList[3]->dataBonus, 7);
  EXPECT_EQ(reply.taskNum, 4);
}

TEST_F(TaskMessages, TheProgressShownLiesBetweenNothingAndTheTarget) {
  const auto row = rt::make<MissionTempVO>();
  row->Mission_CompleteCondition = "800:5";
  // The target is 5, so 7 is shown as 5 and -5 as 0. A task merely available shows 0 even with
  // progress, and in the last case the 9 of condition 801 does not count towards 800.
  const struct {
    int state;
    std::vector<CharacterMissionItemVO> progress;
    int shown;
  } cases[] = {
      {kInProgress, {entry(800, 3)}, 3}, {kInProgress, {entry(800, 7)}, 5},
      {kClaimable, {entry(800, -5)}, 0}, {kInProgress, {}, 0},
      {kAvailable, {entry(800, 3)}, 0},  {kClaimed, {entry(800, 4), entry(801, 9)}, 4},
  };
  for (const auto& [state, progress, shown] : cases) {
    EXPECT_EQ(shownProgress(TaskListVO(row, state, progress, 0)), shown) << state;
  }
  EXPECT_EQ(conditionTarget("800:5"), "5");
  // Without a colon there is no target, and the text is empty rather than the condition's number.
  EXPECT_EQ(conditionTarget("800"), "");
}

}  // namespace
}  // namespace kesra::test
