/*
 * Plays the server's replies to the two draw events as notifications, with no network, and watches
 * what the command sends and passes on. Replies for the gold activity are handed to its window by
 * notification, those for activity 77 are handled by the command, and other activities are
 * ignored. The remaining tests put small tables in place and check what the windows' static
 * helpers derive from them.
 */
#include "data/model/MainType.h"
#include "data/model/ModelTest.h"
#include "data/model/activity/ErnieMessages.h"
#include "engine/display/Graph.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/activitygold/view/ActivityGoldWin.h"
#include "modules/activitymali/contriller/ActivityMaliCommand.h"
#include "modules/activitymali/view/ActivityMaliWin.h"
#include "support/Overheard.h"
#include "ui/utils/InfoText.h"

namespace kesra::test {
namespace {

using activitygold::ActivityGoldWin;
using activitymali::ActivityMaliWin;

constexpr int kMaliActivity = 77;

class MiniEventDrawTest : public ModelTest {
 protected:
  MiniEventDrawTest() {
    putGrid("Activity_ActivityInfo", {"id", "Activity_Id", "Title"}, {{1, 12, "别的"}, {2, kMaliActivity, "嘟嘟顶顶"}});
    heard->listen({SwapNoteStr::SWAP_SEND_COMMAND, ErnieNote::SHOW_GOLD_WIN, ErnieNote::GOLD_MESSAGE_BACK,
                   ErnieNote::GOLD_MESSAGE_REFUSED});
    rt::facade().registerCommand<activitymali::ActivityMaliCommand>(
        activitymali::ActivityMaliCommand::ACTIVITYMALI_INIT_COMMAND);
    rt::sendNotification(activitymali::ActivityMaliCommand::ACTIVITYMALI_INIT_COMMAND, rt::make<Graph>());
  }

  // Every word goes out as 32 bits, and the message is announced under the name the dispatch would
  // use for its id.
  static void deliver(int id, std::vector<std::int64_t> words) {
    const auto message = rt::make<MessageVO>(id);
    for (const auto word : words) message->contentData.writeInt(word);
    rt::sendNotification(SwapNoteStr::forMessage(id), message);
  }
  static void list(int activity, int result, int hold = 0) {
    deliver(Msg20297::MSG_ID, {0, 0, activity, result, hold, 0, 0, 0, 0, 0});
  }
  // Each of 10, 20 and 30 is a 64-bit number, low half first. The two zeros before the 9 are the
  // counts of used goods and rewards, so the reward id follows directly.
  static void draw(int activity, int result) {
    deliver(Msg20298::MSG_ID, {0, 0, activity, result, 1, 0, 10, 0, 20, 0, 30, 0, 0, 0, 9});
  }
  // Reads the ids from the send command's bodies in the order of sending, so no connection is
  // needed.
  std::vector<int> sentIds() const {
    std::vector<int> ids;
    for (const auto& body : heard->bodies(SwapNoteStr::SWAP_SEND_COMMAND))
      ids.push_back(body.cast<MessageVO>()->messageID);
    return ids;
  }

  rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_F(MiniEventDrawTest, AnUnbuiltWindowAsksOnceUntilARefusalClearsTheFlag) {
  rt::sendNotification(MainType::SHOW, {}, MainType::ACTIVITY_MALI);
  // The first request is still unanswered, so showing the window again must not send another.
  rt::sendNotification(MainType::SHOW, {}, MainType::ACTIVITY_MALI);
  EXPECT_EQ(sentIds(), std::vector<int>{10297});
  list(kMaliActivity, ErnieResult::Result_NoActivity);
  rt::sendNotification(MainType::SHOW, {}, MainType::ACTIVITY_MALI);
  EXPECT_EQ(sentIds(), (std::vector<int>{10297, 10297}));
}

TEST_F(MiniEventDrawTest, TheGoldDrawsRepliesAreHandedOnAndOthersIgnored) {
  list(ErnieNote::kGoldActivity, 0, 3);
  // Neither a refused listing nor one for an unrelated activity may open the window, so only the
  // hold of 3 appears below.
  list(ErnieNote::kGoldActivity, 2, 4);
  list(301, 0, 5);
  EXPECT_EQ(heard->bodies(ErnieNote::SHOW_GOLD_WIN), std::vector<rt::Value>{rt::Value(3)});
  draw(ErnieNote::kGoldActivity, 0);
  EXPECT_EQ(heard->last(ErnieNote::GOLD_MESSAGE_BACK).as<Msg20298>()->rewardId, 9);
  auto& floating = DisplayHelper::tipsRootList();
  // The list is shared by the whole app and may hold earlier texts; the counts below start from
  // here.
  floating.clear();
  draw(ErnieNote::kGoldActivity, ErnieNote::kNoSponsoredDraws);
  EXPECT_EQ(heard->count(ErnieNote::GOLD_MESSAGE_REFUSED), 1u);
  EXPECT_EQ(floating.size(), 1u);
  draw(ErnieNote::kGoldActivity, ErnieResult::Result_Unknow);
  EXPECT_EQ(heard->count(ErnieNote::GOLD_MESSAGE_REFUSED), 2u);
  // Both refusals are passed on, but the unknown result shows no text of its own.
  EXPECT_EQ(floating.size(), 1u);
  draw(kMaliActivity, ErnieResult::Result_NoMoney);
  EXPECT_EQ(floating.size(), 2u);
  // The replies carry 10, 20 and 30, yet none of them may end up as the role's gold.
  EXPECT_EQ(role()->gold(), 0);
}

TEST_F(MiniEventDrawTest, JumpPricesTakeTheFirstRowInTableOrderAndThrowsCountInTens) {
  putGrid("ErnieBonus_ErnieBonus", {"id", "ActivityName", "CurrentType", "Condition", "Cost"},
          {{1, "嘟嘟顶顶", 51003, "1:0;2:20", 4},
           {2, "嘟嘟顶顶", 51003, "1:0;2:10", 3},
           {3, "嘟嘟顶顶", 51003, "1:0;2:0", 2},
           {4, "嘟嘟顶顶", 6, "1:0;2:0", 50}});
  // The number after "2:" is the least that a row asks for. 12 fails the 20 of the first row and
  // meets the 10 of the second; 25 meets all three, and the first wins. Sorting the table would
  // change the prices.
  EXPECT_EQ(ActivityMaliWin::priceFor(51003, 12), "3");
  EXPECT_EQ(ActivityMaliWin::priceFor(51003, 25), "4");
  EXPECT_EQ(ActivityMaliWin::priceFor(6, 0), "50");
  EXPECT_EQ(ActivityMaliWin::priceFor(7, 0), std::nullopt);
  putGrid("ItemSystem_BoxData", {"id", "Box_ID", "Bonus"},
          {{1, 501, "8:2107,1,7"}, {2, 502, "8:2107,1,10"}, {3, 503, "8:2107,1,25"}, {4, 504, "8:2107,1,50"}});
  struct Case {
    int box, icons, each;
  };
  // The last number of the bonus is the amount. Below ten it is thrown one by one, so 7 gives 7
  // icons; from ten on each icon stands for 10, and 25 gives 2 with the remainder dropped. An
  // unknown box throws nothing.
  for (const Case c : {Case{501, 7, 1}, Case{502, 1, 10}, Case{503, 2, 10}, Case{504, 5, 10}, Case{999, 0, 1}}) {
    const auto thrown = ActivityMaliWin::throwOf(c.box);
    EXPECT_EQ(thrown.icons, c.icons) << c.box;
    EXPECT_EQ(thrown.each, c.each) << c.box;
  }
}

TEST_F(MiniEventDrawTest, RecordLinesEscapeTheNames) {
  role()->roleName = "<b>Ada";
  // The name's own brackets are escaped while the closing font tag of the line stays markup.
  EXPECT_NE(ActivityMaliWin::recordLine(0, 3).find("&lt;b&gt;Ada</font>获得："), std::string::npos);
}

TEST_F(MiniEventDrawTest, GoldTiersGoByTheLastCharacterOfTheConditionAndReelsStartWithTheUnits) {
  putGrid("ErnieBonus_ErnieBonus", {"id", "ActivityName", "Condition", "Cost", "Bouns"},
          {{1, "琥珀镇", "1:0", 100, 601}, {2, "琥珀镇", "1:12", 300, 602}, {3, "琥珀镇", "1:1", 200, 603}});
  putGrid("ItemSystem_BoxData", {"id", "Box_ID", "Bonus"}, {{1, 601, "6:800:1"}, {2, 602, "6:1200:1"}});
  int rows = 0;
  // The prize is the middle part of the bonus of the box that the row names: 601 leads to
  // "6:800:1" and so to 800.
  const auto first = ActivityGoldWin::tierOf(0, &rows);
  ASSERT_TRUE(first);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(first->count, 3);
  EXPECT_EQ(first->cost, "100");
  EXPECT_EQ(first->prize, "800");
  // "1:12" ends in 2, so the second row is tier 2 and "1:1" is tier 1, whatever their order in the
  // table.
  EXPECT_EQ(ActivityGoldWin::tierOf(2)->cost, "300");
  EXPECT_FALSE(ActivityGoldWin::tierOf(3));
  EXPECT_EQ(ActivityGoldWin::reelDigits("800"), (std::vector<int>{0, 0, 8, 0, 0}));
  // There are five reels: a short number is filled up with zeros at the high end, and a longer one
  // loses its highest digits, here 1 and 2.
  EXPECT_EQ(ActivityGoldWin::reelDigits("1234567"), (std::vector<int>{7, 6, 5, 4, 3}));
}

}  // namespace
}  // namespace kesra::test
