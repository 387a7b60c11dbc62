#include <fmt/format.h>
#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "FoldedMenu.h"
#include "data/model/MainType.h"
#include "data/model/daily/DailyEventStates.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MssionVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/task/model/TaskNote.h"
#include "runtime/core/Text.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/Player.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Quiz.h"
#include "sandbox/server/features/SignIn.h"
#include "sandbox/server/features/Tasks.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kDailyList = 10057, kAccept = 10075, kClaim = 10058;
constexpr int kQuickComplete = 10083, kRefresh = 10084, kGiveUp = 10085;
constexpr int kSignInClaim = 10213, kSignInState = 10214;

class DailyPlayJourney : public BothBuildsJourney {
 protected:
  /// Four cards beside the veteran's daily drill: claimable, open, claimed and not yet open.
  void dealTheCards() {
    server.prepare([](Player& peer) {
      auto& tasks = peer.state<sandbox::Tasks>().tasks;
      using T = sandbox::Tasks;
      tasks[3002] = {T::kClaimable, 1, 0};
      tasks[3003] = {T::kAvailable, 0, 0};
      tasks[3004] = {T::kClaimed, 2, 0};
      tasks[3005] = {T::kNotAvailable, 0, 0};
    });
  }
  /// Logs in with the chain's third mission to claim and opens the guide from the tracker.
  void openTheGuideWithTheChainUnderWay() {
    server.prepare([](Player& peer) { peer.state<sandbox::Tasks>().putTheChainUnderWay(); });
    player.logIn(GetParam());
    player.waitUntil("the tracker", [&] { return player.seesText("强化一次武器"); });
    if (!isTouch()) player.click("minbtn");
    player.click("RightBtnicon");
    player.waitFor("Bouns.Receivedbtn");
    player.wait(1s);
  }
  /// The requests of that id since the login, as words.
  std::vector<std::vector<std::int64_t>> sent(int id) const {
    std::vector<std::vector<std::int64_t>> bodies;
    for (const auto& request : server.requests()) {
      if (request.id == id) bodies.push_back(request.body.words());
    }
    return bodies;
  }
  /// The list types asked for since `from` requests of 10057 had gone.
  std::vector<std::int64_t> listsAskedSince(std::size_t from) const {
    std::vector<std::int64_t> types;
    const auto bodies = sent(kDailyList);
    for (std::size_t i = from; i < bodies.size(); ++i) types.push_back(bodies[i].back());
    return types;
  }

  void openDailyTasks() {
    clickInSecondBar(player, isTouch(), "evydaytaskSp.evydaytask", "riChangLei");
    player.waitFor("taskPanel.everyNum");
    player.wait(1s);
  }
  void confirm() {
    player.click("normalPanel.okBtn");
    player.wait(500ms);
  }
  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(DailyPlayJourney, TheTaskCardsAskTheirListsAndActOnTheServersAnswers) {
  dealTheCards();
  player.logIn(GetParam());
  player.waitForRequest(kDailyList);
  player.wait(2s);
  if (!isTouch()) player.click("minbtn");
  std::size_t asked = sent(kDailyList).size();
  openDailyTasks();
  EXPECT_THAT(listsAskedSince(asked), testing::IsSupersetOf({3, 5}));
  EXPECT_EQ(listsAskedSince(asked).front(), 3);
  // The veteran's cards: the drill under way, then a claimable, an open, a claimed and an unavailable card.
  EXPECT_TRUE(player.sees("taskPanel.item0.quicklyComplete"));
  EXPECT_TRUE(player.sees("taskPanel.item1.getAward"));
  EXPECT_TRUE(player.find("taskPanel.againChoose").cast<Button>()->disabled()) << "a claimable card holds the refresh";
  EXPECT_TRUE(player.sees("taskPanel.item3.overComplete"));
  EXPECT_TRUE(player.find("taskPanel.item4.accept").cast<Button>()->disabled());
  EXPECT_EQ(player.textOf("taskPanel.awardRepresent.typeText"), "每日操练");
  EXPECT_EQ(player.textOf("taskPanel.awardRepresent.timesNumber"), "1/2");
  EXPECT_EQ(player.textOf("taskPanel.timesNumber"), "10");
  screenshot("daily-cards");

  // Accept the open card.
  player.click("taskPanel.item2.accept");
  EXPECT_THAT(server.received(kAccept), Words(0, 0, 3003));
  player.waitUntil("the card under way", [&] { return player.sees("taskPanel.item2.giveUpTask"); });
  // Give it up again: no question asked.
  asked = sent(kDailyList).size();
  player.click("taskPanel.item2.giveUpTask");
  EXPECT_THAT(server.received(kGiveUp), Words(0, 0, 3003));
  player.waitUntil("the card open again", [&] { return player.sees("taskPanel.item2.accept"); });
  EXPECT_EQ(listsAskedSince(asked), (std::vector<std::int64_t>{3, 5}));
  // Quick complete the drill through its box.
  player.click("taskPanel.item0.quicklyComplete");
  player.waitForText("快速完成任务，将花费0金币");
  confirm();
  EXPECT_THAT(server.received(kQuickComplete), Words(0, 0, 3001));
  player.waitUntil("the drill claimable", [&] { return player.sees("taskPanel.item0.getAward"); });
  // Done at once: its count is full, and it is one of today's tasks.
  EXPECT_EQ(player.textOf("taskPanel.awardRepresent.timesNumber"), "2/2");
  EXPECT_EQ(player.textOf("taskPanel.timesNumber"), "9");
  screenshot("daily-cards-done");
  // Claim it.
  player.click("taskPanel.item0.getAward");
  EXPECT_THAT(server.received(kClaim), Words(0, 0, 3001, -1, 1, 400));
  player.click("taskPanel.item1.getAward");
  player.waitUntil("no claimable card left",
                   [&] { return !player.find("taskPanel.againChoose").cast<Button>()->disabled(); });

  // A goal link routes and closes the window.
  player.wait(3s);  // until the floating texts have gone from the cards
  player.click("taskPanel.item4");
  const auto goal = player.waitFor("taskPanel.awardRepresent.destination").cast<TextField>();
  EXPECT_THAT(goal->text(), testing::HasSubstr("{人手不限}")) << "a group that is no JSON stays as written";
  const int at = rt::text::indexOf(goal->text(), "港口酒馆");
  ASSERT_GE(at, 0) << goal->text();
  const auto box = goal->getCharBoundaries(at + 1);
  ASSERT_TRUE(box);
  player.clickAt(goal->localToGlobal({box->x + box->width / 2, box->y + box->height / 2}));
  player.waitUntilGone("taskPanel.item0");
  // Opened again, it shows, with the count of today's tasks as the server keeps it.
  openDailyTasks();
  EXPECT_EQ(player.textOf("taskPanel.timesNumber"), "9");

  // Refresh through its box, at the price of the third refresh: the cards get tasks that none showed.
  const auto dealt = [&] {
    std::set<int> ids;
    for (const auto& [id, task] : server.player().state<sandbox::Tasks>().tasks) ids.insert(id);
    return ids;
  };
  const std::set<int> before = dealt();
  role()->taskUpdata = 2;
  const double home = player.find("taskPanel.item0")->x();
  player.click("taskPanel.againChoose");
  player.waitForText("刷新任务需要花费20金币，是否刷新？");
  player.click("normalPanel.okBtn");
  EXPECT_THAT(server.received(kRefresh), Words(0, 0, 0));
  // The new list comes with the shuffle: every card to the middle and back.
  player.waitUntil("the shuffle", [&] { return player.find("taskPanel.item0")->x() > home + 100; });
  player.waitForText("每日任务刷新成功");
  player.wait(1s);
  EXPECT_EQ(player.find("taskPanel.item0")->x(), home);
  std::set<int> added;
  std::ranges::set_difference(dealt(), before, std::inserter(added, added.end()));
  EXPECT_EQ(added, (std::set<int>{3006, 3007, 3008})) << "the three tasks that no card showed";
  // A dealt card is taken by the first press on its 接受.
  const auto open = [&] {
    for (int card = 0; card < 5; ++card) {
      const std::string accept = "taskPanel.item" + std::to_string(card) + ".accept";
      if (player.sees(accept) && !player.find(accept).cast<Button>()->disabled()) return card;
    }
    return -1;
  };
  const int card = open();
  ASSERT_GE(card, 0);
  player.click("taskPanel.item" + std::to_string(card) + ".accept");
  const std::string underWay = "taskPanel.item" + std::to_string(card) + ".giveUpTask";
  player.waitUntil("the dealt card under way", [&] { return player.sees(underWay); });
  // A refused refresh asks for the lists again, which bring the server's count back.
  server.replaceNextReply(kRefresh, Player::head().u32(3, 0).u64(0, 0, 0));
  asked = sent(kDailyList).size();
  player.click("taskPanel.allStar");
  confirm();
  player.waitForText("您的货币不足");
  player.waitUntil("the lists asked again", [&] { return listsAskedSince(asked).size() >= 2; });
  player.wait(1s);  // the shuffle
  screenshot("daily-cards-refreshed");

  player.click("taskPanel.close");
  player.waitUntilGone("taskPanel.item0");
}

/// A card accepted in the window joins the tracer's lines at once: the last of them, as a daily task, below the view
/// while the story's lines fill it, and the down arrow brings it into sight.
TEST_P(DailyPlayJourney, AnAcceptedCardJoinsTheTracersLines) {
  player.logIn(GetParam());
  player.waitForRequest(kDailyList);
  player.wait(2s);
  openDailyTasks();
  player.click("taskPanel.item1.accept");
  EXPECT_THAT(server.received(kAccept), Words(0, 0, 3002));
  player.waitUntil("the card under way", [&] { return player.sees("taskPanel.item1.giveUpTask"); });
  player.wait(1s);
  const auto mission = std::ranges::find(*role()->mssionVOlist(), 3002, &MssionVO::mssionID);
  ASSERT_NE(mission, role()->mssionVOlist()->end());
  EXPECT_EQ(mission->mssionState, 3) << "the tracer's states know it under way";
  if (isTouch()) return;
  player.click("taskPanel.close");
  player.waitUntilGone("taskPanel.item0");
  const auto line = player.find("3002");
  ASSERT_TRUE(line) << "no line for the accepted card";
  EXPECT_THAT(player.textOf("3002"), testing::StartsWith("强化装备\n"));
  const auto lines = player.find("max.taskone").cast<rt::Container>();
  const auto inView = [&] {
    const rt::Rect view = lines->globalBounds();
    const rt::Point at = line->parent()->localToGlobal({});
    return at.y >= view.y - 0.5 && at.y + line->parent()->height() <= view.bottom() + 0.5;
  };
  EXPECT_FALSE(inView()) << "the story's lines come first";
  // The arrows show while the pointer is over the tracer.
  player.hover("1001");
  player.click("max.page.downarrow");
  EXPECT_TRUE(inView());
  screenshot("daily-accepted-in-the-tracer");
}

/// The refining task's goal names the workshop that its link opens, and the link opens it on refining.
TEST_P(DailyPlayJourney, TheRefiningTasksLinkNamesTheWorkshopAndOpensItsRefiningTab) {
  server.prepare([](Player& peer) {
    auto& tasks = peer.state<sandbox::Tasks>().tasks;
    tasks.erase(3005);
    tasks[3006] = {sandbox::Tasks::kAvailable, 0, 0};
  });
  player.logIn(GetParam());
  player.waitForRequest(kDailyList);
  player.wait(2s);
  if (!isTouch()) player.click("minbtn");
  openDailyTasks();
  for (int card = 0; card < 5 && player.textOf("taskPanel.awardRepresent.typeText") != "洗炼宝物"; ++card) {
    player.click("taskPanel.item" + std::to_string(card));
    player.wait(300ms);
  }
  ASSERT_EQ(player.textOf("taskPanel.awardRepresent.typeText"), "洗炼宝物");
  const auto goal = player.find("taskPanel.awardRepresent.destination").cast<TextField>();
  EXPECT_THAT(goal->text(), testing::HasSubstr("去装备工坊洗炼一次装备"));
  const int at = rt::text::indexOf(goal->text(), "装备工坊");
  ASSERT_GE(at, 0) << goal->text();
  const auto box = goal->getCharBoundaries(at + 1);
  ASSERT_TRUE(box);
  player.clickAt(goal->localToGlobal({box->x + box->width / 2, box->y + box->height / 2}));
  player.waitFor("xilia");
  player.wait(1s);
  EXPECT_FALSE(player.sees("qiangh"));
}

TEST_P(DailyPlayJourney, BeforeTheirListComesTheCardsShowNoTask) {
  player.logIn(GetParam());
  if (!isTouch()) player.click("minbtn");
  server.stallFor(4000);
  clickInSecondBar(player, isTouch(), "evydaytaskSp.evydaytask", "riChangLei");
  player.waitFor("taskPanel.everyNum");
  for (int card = 0; card < 5; ++card) {
    const std::string item = "taskPanel.item" + std::to_string(card) + ".";
    for (const char* button : {"accept", "quicklyComplete", "giveUpTask", "getAward"}) {
      EXPECT_FALSE(player.sees(item + button)) << item << button;
    }
    EXPECT_TRUE(player.find(item + "overComplete").cast<Button>()->disabled());
  }
  player.wait(5s);
  EXPECT_TRUE(player.sees("taskPanel.item0.quicklyComplete")) << "the veteran's drill, once the list came";
}

TEST_P(DailyPlayJourney, TheSignInShowsThePushedDayAndClaimsEachRewardOnce) {
  server.prepare([](Player& peer) {
    auto& signIn = peer.state<sandbox::SignIn>();
    signIn.dayReward = signIn.vipGift = sandbox::SignIn::kClaimable;
  });
  player.logIn(GetParam());
  heard->listen("dailyBonusHide");
  player.wait(2s);
  const auto openSignIn = [&] {
    clickInSecondBar(player, isTouch(), "dailybonusSp.dailybonus");
    player.waitFor("everyday.threeReward.receive");
    player.wait(1s);
  };
  const auto disabled = [&](std::string_view key) { return player.find(key).cast<Button>()->disabled(); };
  int asked = server.countReceived(kSignInState);
  openSignIn();
  EXPECT_GT(server.countReceived(kSignInState), asked) << "each opening asks for the state";
  player.waitUntil("the pushed day drawn", [&] { return !disabled("everyday.threeReward.receive"); });
  EXPECT_TRUE(player.sees("everyday.twoReward.already"));
  EXPECT_FALSE(player.sees("everyday.fourReward.already"));
  EXPECT_TRUE(disabled("everyday.fourReward.receive"));
  EXPECT_FALSE(disabled("vipReward.receive"));
  screenshot("sign-in");

  // The day's reward: one claim, shown as done at once; the VIP gift is still there, so the menu keeps its button.
  player.click("everyday.threeReward.receive");
  EXPECT_THAT(server.received(kSignInClaim), Words(0, 0, 3));
  EXPECT_EQ(player.find("everyday.threeReward.receive").cast<Button>()->text(), "已签到");
  player.wait(1s);
  EXPECT_EQ(heard->count("dailyBonusHide"), 0u);

  // A refused VIP claim asks for the state, whose push gives the button back.
  server.replaceNextReply(kSignInClaim, Player::head().u32(0, 1, 0));
  asked = server.countReceived(kSignInState);
  player.click("vipReward.receive");
  EXPECT_THAT(server.received(kSignInClaim), Words(0, 0, 0));
  player.waitUntil("the state asked again", [&] { return server.countReceived(kSignInState) > asked; });
  player.waitUntil("the VIP gift claimable again", [&] { return !disabled("vipReward.receive"); });
  EXPECT_TRUE(disabled("everyday.threeReward.receive")) << "the pushed state has the day claimed";

  // The second claim leaves nothing to claim: the menu hides its button.
  player.click("vipReward.receive");
  player.waitUntil("the menu told", [&] { return heard->count("dailyBonusHide") == 1; });
  EXPECT_EQ(server.countReceived(kSignInClaim), 3);

  // Closed by its button; opened again (built anew on the touch builds) it shows what the server now says.
  player.click("close");
  player.waitUntilGone("everyday.threeReward.receive");
  rt::sendNotification(MainType::SHOW, {}, "Dailybonus");
  player.waitFor("everyday.threeReward.receive");
  player.waitUntil("both claimed", [&] { return disabled("vipReward.receive"); });
  EXPECT_TRUE(player.sees("everyday.threeReward.already"));
  if (!isTouch()) return;
  // Closed on a touch build, the sign-in starts afresh and knows no state: a claim asks for it and claims nothing.
  player.click("close");
  player.waitUntilGone("everyday.threeReward.receive");
  asked = server.countReceived(kSignInState);
  rt::sendNotification("msg10213", 0);
  player.waitUntil("the state asked", [&] { return server.countReceived(kSignInState) > asked; });
  player.wait(1s);
  EXPECT_EQ(server.countReceived(kSignInClaim), 3);
}

TEST_P(DailyPlayJourney, TheVipBoardsClaimGoesThroughTheSignIn) {
  server.prepare([](Player& peer) { peer.state<sandbox::SignIn>().vipGift = sandbox::SignIn::kClaimable; });
  player.logIn(GetParam());
  player.wait(2s);
  player.click("playerHead.playerVIP.vipBtn");
  player.waitUntil("the gift claimable", [&] {
    const auto claim = player.find("awardButton");
    return claim && claim->mouseEnabled();
  });
  player.click("awardButton");
  EXPECT_THAT(server.received(kSignInClaim), Words(0, 0, 0));
  player.waitForText("你获得了");
}

TEST_P(DailyPlayJourney, TheBoardAsksTheStatesEntersARunningActivityAndSwitchesAutoJoining) {
  server.prepare([](Player& peer) {
    auto& events = peer.state<sandbox::Events>();
    events.worldBoss = sandbox::Events::kOpen;
    events.activities.insert({155, 161});  // the world boss and the siege pay double today
  });
  player.logIn(GetParam());
  heard->listen({MainType::SHOW, "DailyActivity_jingji", "OpenUnionBattleWnd"});
  player.wait(2s);
  const auto requestsSince = [&](std::size_t from) {
    std::vector<int> ids;
    for (std::size_t i = from; i < server.requests().size(); ++i) ids.push_back(server.requests()[i].id);
    return ids;
  };
  const auto openBoard = [&] {
    clickInSecondBar(player, isTouch(), "everydaySp.everyday", "riChangLei");
    player.waitFor("allActivity.everyActivity.textTime");
    player.wait(1s);
  };
  const auto row = [](int index, std::string_view key) {
    return "allActivity.everyActivity." + std::to_string(index) + "." + std::string(key);
  };
  std::size_t from = server.requests().size();
  openBoard();
  const auto asked = requestsSince(from);
  EXPECT_THAT(asked, testing::IsSupersetOf({10193, 10196, 10222, 10240, 10310, 10304}));
  std::vector<std::int64_t> windows;
  for (std::size_t i = from; i < server.requests().size(); ++i) {
    const auto words = server.requests()[i].body.words();
    if (server.requests()[i].id == 10304 && words.size() == 2 && words[1] >= 155 && words[1] <= 163)
      windows.push_back(words[1]);
  }
  EXPECT_THAT(windows, testing::UnorderedElementsAre(155, 157, 159, 161, 163)) << "one time window for each row";
  EXPECT_EQ(player.textOf(row(0, "textName")), "世界BOSS");
  EXPECT_EQ(player.textOf(row(0, "textTime")), "12:30-13:00");
  EXPECT_EQ(player.textOf(row(1, "textTime")), "20:00-待定");
  EXPECT_EQ(player.textOf(row(4, "textTime")), "全天");
  player.waitUntil("the states drawn", [&] { return player.textOf(row(0, "nostart")) == "已开启"; });
  EXPECT_EQ(player.textOf(row(3, "nostart")), "未开启");
  EXPECT_TRUE(player.sees(row(0, "shuangbei")));
  EXPECT_TRUE(player.sees(row(3, "shuangbei")));
  EXPECT_FALSE(player.sees(row(1, "shuangbei")));
  EXPECT_TRUE(player.sees(row(0, "checkBox"))) << "VIP 5 joins by itself";
  EXPECT_FALSE(player.sees(row(1, "checkBox")));
  screenshot("activity-board");

  // The box switches the world boss's joining; the server's settings tick it.
  player.click(row(0, "checkBox"));
  EXPECT_THAT(server.received(10311), Words(0, 0, 1));
  player.waitUntil("the settings asked again", [&] { return server.countReceived(10310) >= 2; });
  player.waitUntil("the box ticked",
                   [&] { return player.find(row(0, "checkBox")).cast<ToggleButton>()->isSelected(); });
  EXPECT_EQ(heard->count(MainType::SHOW, MainType::ACTIVITY), 0u) << "the box enters nothing";

  // The siege does not run.
  player.click(row(3, "textName"));
  player.waitForText("活动未开启");
  // The guild battle fights, but the player has not signed up.
  rt::sendNotification(DailyUnionBattleVO::NOTE, rt::make<DailyUnionBattleVO>(3, -1));
  player.waitUntil("the battle running", [&] { return player.textOf(row(1, "nostart")) == "已开启"; });
  player.click(row(1, "textName"));
  player.waitForText("尚未报名");
  // The island war runs, and the player has no guild to fight for.
  rt::sendNotification(DailyIslandsWarVO::NOTE, rt::make<DailyIslandsWarVO>(1));
  player.waitUntil("the war running", [&] { return player.textOf(row(2, "nostart")) == "已开启"; });
  player.click(row(2, "textName"));
  player.waitForText("未加入公会");
  EXPECT_TRUE(player.sees(row(2, "textName"))) << "the board stays";

  // An island war state 2 closes the board.
  rt::sendNotification(DailyIslandsWarVO::NOTE, rt::make<DailyIslandsWarVO>(2));
  player.waitUntilGone(row(4, "textName"));
  openBoard();

  // Entering the running world boss while joining by itself asks first, and switches the joining off.
  player.click(row(0, "textName"));
  player.waitForText("正在自动战斗中，是否取消自动战斗？");
  player.click("normalPanel.okBtn");
  player.waitUntil("the boss entered", [&] { return heard->count(MainType::SHOW, MainType::ACTIVITY) == 1; });
  EXPECT_EQ(rt::toInt(heard->last(MainType::SHOW, MainType::ACTIVITY)), 1);
  EXPECT_EQ(server.countReceived(10311), 2);
  player.waitUntilGone(row(0, "textName"));
}

TEST_P(DailyPlayJourney, TheBoardsArenaRowHandsOverToTheArena) {
  player.logIn(GetParam());
  heard->listen("DailyActivity_jingji");
  player.wait(2s);
  clickInSecondBar(player, isTouch(), "everydaySp.everyday", "riChangLei");
  player.waitFor("allActivity.everyActivity.textTime");
  player.wait(1s);
  player.click("allActivity.everyActivity.4.textName");
  player.waitUntil("the arena asked", [&] { return heard->count("DailyActivity_jingji") == 1; });
  player.waitUntilGone("allActivity.everyActivity.4.textName");
}

TEST_P(DailyPlayJourney, OnTheLargeScreenTheQuizIsLaidOutLarge) {
  server.prepare([](Player& peer) { peer.state<sandbox::Quiz>().done = 0; });
  player.logIn(GetParam(), {1920, 1080});
  player.wait(2s);
  clickInSecondBar(player, isTouch(), "answerSP.answer");
  player.waitForText("1.  海鸥港的酒馆老板娘叫什么名字？");
  player.wait(1500ms);  // the stretch and the fade
  const rt::Rect frame = player.find("qnapanel1")->globalBounds();
  EXPECT_GE(frame.width, 1100) << "doubled";
  EXPECT_GE(frame.x, 0);
  EXPECT_LE(frame.x + frame.width, 1920);
  EXPECT_LE(frame.y + frame.height, 1080);
  for (const char* key : {"answers.0.checkBox", "answers.0.questions", "answers.1.questions", "confirm", "cancel"}) {
    const rt::Rect inside = player.find(key)->globalBounds();
    EXPECT_TRUE(inside.x >= frame.x && inside.y >= frame.y && inside.x + inside.width <= frame.x + frame.width &&
                inside.y + inside.height <= frame.y + frame.height)
        << key;
  }
  EXPECT_GE(player.find("answers.0.questions").cast<TextField>()->defaultTextFormat().size.value_or(0), 32);
  for (const char* key : {"confirm", "cancel"}) {
    const auto& format = player.find(key).cast<Button>()->textFormat();
    EXPECT_GE(format ? format->size.value_or(0) : 0, 24) << key;
  }
  screenshot("quiz-large");
}

TEST_P(DailyPlayJourney, OnTheLargeScreenTheSignInIsLaidOutLarge) {
  server.prepare([](Player& peer) { peer.announce("everyWindowOffered"); });
  player.logIn(GetParam(), {1920, 1080});
  player.wait(2s);
  clickInSecondBar(player, isTouch(), "dailybonusSp.dailybonus");
  player.waitFor("everyday.threeReward.receive");
  player.wait(1s);
  const rt::Rect frame = player.find("everyday.oneReward.paper")->parent()->parent()->parent()->globalBounds();
  EXPECT_GE(frame.width, 1200) << "larger";
  EXPECT_GE(frame.x, 0);
  EXPECT_LE(frame.right(), 1920);
  EXPECT_LE(frame.bottom(), 1080);
  for (const char* key : {"everyday.fiveReward.receive", "vipReward.receive", "vipReward.explainText"}) {
    EXPECT_TRUE(frame.contains(player.find(key)->globalBounds())) << key;
  }
  const auto& format = player.find("vipReward.receive").cast<Button>()->textFormat();
  EXPECT_GE(format ? format->size.value_or(0) : 0, 24);
  screenshot("sign-in-large");
}

TEST_P(DailyPlayJourney, OnTheLargeScreenTheWelfareWindowIsLaidOutLarge) {
  player.logIn(GetParam(), {1920, 1080});
  player.wait(2s);
  clickInSecondBar(player, isTouch(), "GuoQingSP.GuoQing");
  player.waitForText("节日期间每天登录即可领取丰厚礼包。");
  player.wait(1s);
  const rt::Rect frame = player.find("bg")->globalBounds();
  EXPECT_GE(frame.width, 1100) << "doubled";
  EXPECT_GE(frame.x, 0);
  EXPECT_GE(frame.y, 0);
  EXPECT_LE(frame.x + frame.width, 1920);
  EXPECT_LE(frame.y + frame.height, 1080);
  for (const char* key : {"gift", "banner", "line1", "line2", "line3"}) {
    EXPECT_TRUE(frame.contains(player.find(key)->globalBounds())) << key;
  }
  EXPECT_GE(player.find("line1").cast<TextField>()->defaultTextFormat().size.value_or(0), 32);
  screenshot("welfare-large");
}

TEST_P(DailyPlayJourney, TheQuizAsksJudgesAndRewardsAndTheMenuCountsDown) {
  server.prepare([](Player& peer) { peer.state<sandbox::Quiz>().done = 0; });
  player.logIn(GetParam());
  player.wait(2s);
  const auto openQuiz = [&] { clickInSecondBar(player, isTouch(), "answerSP.answer"); };
  const auto ticked = [&](int option) {
    return player.find("answers." + std::to_string(option) + ".checkBox").cast<ToggleButton>()->isSelected();
  };
  int asked = server.countReceived(10331);
  openQuiz();
  player.waitForText("1.  海鸥港的酒馆老板娘叫什么名字？");
  EXPECT_GT(server.countReceived(10331), asked);
  player.wait(1500ms);  // the stretch and the fade
  EXPECT_TRUE(ticked(0));
  EXPECT_FALSE(ticked(1));
  screenshot("quiz");

  // The second option, then cancel: the next opening has the first ticked again and sends nothing.
  player.click("answers.1.checkBox");
  EXPECT_TRUE(ticked(1));
  EXPECT_FALSE(ticked(0));
  player.click("cancel");
  player.waitUntilGone("confirm");
  EXPECT_EQ(server.countReceived(10332), 0);
  openQuiz();
  player.waitFor("confirm");
  player.wait(1500ms);
  EXPECT_TRUE(ticked(0));

  // Confirmed as it stands: the first option, the right one.
  player.click("confirm");
  EXPECT_THAT(server.received(10332), Words(0, 0, 1));
  player.waitForText("回答正确   您获得了: ");
  player.waitUntilGone("confirm");
  // The menu counts down to the next question and refuses it meanwhile.
  // The touch builds fold the button away, with its countdown.
  if (!isTouch()) {
    player.waitUntil("the countdown", [&] { return player.textOf("answerSP.timeText").starts_with("00:0"); });
  }
  openQuiz();
  player.waitForText("时间未到");
  player.wait(61s);
  openQuiz();
  player.waitForText("2.  船底长满了什么会让船跑得更慢？");
  player.wait(1500ms);
  // Another question arrives while the window is open: the answer is judged by it, not by the first.
  server.push(20331, Player::head().u32(0).u64(0).u32(1, 3));
  player.waitForText("2.  罗盘的指针指向哪一方？");
  player.click("confirm");
  player.waitForText("回答正确   您获得了: ");
  // A question that the table lacks hides the window.
  player.wait(121s);
  openQuiz();
  player.waitForText("3.  罗盘的指针指向哪一方？");
  player.wait(1500ms);
  server.push(20331, Player::head().u32(0).u64(0).u32(2, 99));
  player.waitUntilGone("confirm");
  openQuiz();
  player.waitForText("3.  罗盘的指针指向哪一方？");
  player.wait(1500ms);
  player.click("answers.1.checkBox");
  player.click("confirm");
  player.waitForText("回答错误   您获得了: ");
}

TEST_P(DailyPlayJourney, OnTheLargeScreenTheChainTrackerStandsClearOfTheTaskTracer) {
  server.prepare([](Player& peer) { peer.state<sandbox::Tasks>().putTheChainUnderWay(); });
  player.logIn(GetParam(), {1920, 1080});
  player.waitUntil("the tracker", [&] { return player.seesText("强化一次武器"); });
  player.wait(1s);
  const rt::Rect tracker = player.find("RightBtnicon")->globalBounds();
  EXPECT_EQ(tracker.right(), 1920) << "at the right edge";
  if (isTouch()) return;
  // The mouse build's task tracer stands open beside it: its shade, and the button that folds it at its right.
  const auto panel = player.find("max.current.ltbtn")->parent()->parent();
  ASSERT_TRUE(panel->visible());
  for (const auto& piece : panel->children()) {
    const rt::Rect shown = piece->globalBounds();
    EXPECT_FALSE(shown.intersects(tracker))
        << piece->name() << " " << shown.x << "+" << shown.width << " against " << tracker.x;
  }
}

/// On the small screen's low card the tip "强化一次武器" is too wide for one line: it takes two, of three characters
/// each, and leaves none alone on the last, inside the card.
TEST_P(DailyPlayJourney, TheChainTrackersTipSharesItsCharactersOutOverItsLines) {
  server.prepare([](Player& peer) { peer.state<sandbox::Tasks>().putTheChainUnderWay(); });
  player.logIn(GetParam(), {800, 480});
  player.waitUntil("the tracker", [&] { return player.seesText("强化一次武器"); });
  const auto tip = player.find("RightBtnicon.wenbens").cast<TextField>();
  ASSERT_TRUE(tip);
  ASSERT_EQ(tip->numLines(), 2);
  EXPECT_EQ(tip->getLineLength(0), 3);
  EXPECT_EQ(tip->getLineLength(1), 3);
  const rt::Rect card = player.find("RightBtnicon.bg")->globalBounds();
  for (int line = 0; line < 2; ++line) {
    const auto ink = tip->getLineInkBounds(line);
    ASSERT_TRUE(ink);
    const rt::Point from = tip->localToGlobal({ink->x, ink->y});
    const rt::Rect shown{from.x, from.y, ink->width, ink->height};
    EXPECT_TRUE(card.contains(shown)) << "line " << line << " from " << shown.x << " to " << shown.right();
  }
}

TEST_P(DailyPlayJourney, BelowTheLargeScreenTheChainTrackerLeavesTheButtonsAtTheRightEdgeFree) {
  server.prepare([](Player& peer) {
    peer.state<sandbox::Tasks>().putTheChainUnderWay();
    auto& events = peer.state<sandbox::Events>();
    events.worldBoss = events.siege = sandbox::Events::kOpen;
    events.guildBoss = true;
  });
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{960, 640}, rt::Size{1024, 768},
                                rt::Size{1136, 640}, rt::Size{1250, 650}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width > 800) restart();
    player.logIn(GetParam(), screen);
    player.waitUntil("the tracker", [&] { return player.seesText("强化一次武器"); });
    player.wait(1s);
    const rt::Rect tracker = player.find("RightBtnicon")->globalBounds();
    EXPECT_EQ(tracker.right(), screen.width) << "at the right edge";
    // The settings, the event buttons beside them and the task button below them, each whole on the screen.
    for (const char* key : {"Set", "guildBoss", "worldBoss", "buttonSiege", "nextTaskButton"}) {
      const auto button = player.find(key);
      if (!button || !button->isOnStage() || !button->visible()) continue;
      const rt::Rect shown = button->globalBounds();
      EXPECT_FALSE(shown.intersects(tracker)) << key << " at " << shown.x << "," << shown.y << " " << shown.width << "x"
                                              << shown.height << " against " << tracker.x << "," << tracker.y;
      EXPECT_TRUE(rt::Rect(0, 0, screen.width, screen.height).contains(shown))
          << key << " from " << shown.x << " to " << shown.right() << " cut by the screen's edge";
    }
    // The mouse build's task tracer, open beside them, leaves the event buttons and the chat's input row whole.
    if (!isTouch()) {
      const auto panel = player.find("max.current.ltbtn")->parent()->parent().cast<rt::Container>();
      const auto lines = player.find("max.taskone").cast<rt::Container>();
      ASSERT_TRUE(panel && lines);
      std::vector<rt::Rect> pieces{lines->globalBounds()};
      for (int n = 0; n < panel->numChildren(); ++n) {
        if (const auto piece = panel->getChildAt(n); piece->visible() && piece != lines) {
          pieces.push_back(piece->globalBounds());
        }
      }
      // Its lines show whole, or not at all.
      const rt::Rect view = lines->globalBounds();
      for (int n = 0; n < lines->numChildren(); ++n) {
        const auto line = lines->getChildAt(n);
        const rt::Point at = line->localToGlobal({});
        const rt::Rect drawn{at.x, at.y, line->width(), line->height()};
        const bool inside = drawn.y >= view.y - 0.5 && drawn.bottom() <= view.bottom() + 0.5;
        const bool outside = drawn.bottom() <= view.y + 0.5 || drawn.y >= view.bottom() - 0.5;
        EXPECT_TRUE(inside || outside) << "a line from " << drawn.y << " to " << drawn.bottom()
                                       << " cut by the view's foot at " << view.bottom();
      }
      for (const char* key : {"Set", "guildBoss", "worldBoss", "buttonSiege", "inputBack", "enter"}) {
        const auto button = player.find(key);
        if (!button || !button->isOnStage() || !button->visible()) continue;
        const rt::Rect shown = button->globalBounds();
        for (const rt::Rect& piece : pieces) {
          EXPECT_FALSE(piece.intersects(shown)) << "the tracer from " << piece.x << "," << piece.y << " to "
                                                << piece.right() << "," << piece.bottom() << " over " << key;
        }
      }
    }
    player.screenshot(
        fmt::format("chain-tracker-{}-{}x{}", isTouch() ? "touch" : "mouse", screen.width, screen.height));
  }
}

TEST_P(DailyPlayJourney, OnEveryScreenTheGuidesRewardIconsStandInTheMiddleOfTheirSlots) {
  server.prepare([](Player& peer) { peer.state<sandbox::Tasks>().putTheChainUnderWay(); });
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width > 1250) restart();
    player.logIn(GetParam(), screen);
    player.waitUntil("the tracker", [&] { return player.seesText("强化一次武器"); });
    if (!isTouch()) player.click("minbtn");
    player.click("RightBtnicon");
    player.waitFor("Bouns.Receivedbtn");
    player.wait(1s);
    // The silver, the potions and the gift gold.
    for (const std::string slot : {"Bouns.recItem.0", "Bouns.recItem.1", "Bouns.recItem.2"}) {
      const auto icon = player.find(slot + ".iconItem").cast<rt::Container>();
      ASSERT_TRUE(icon && icon->numChildren() > 0) << slot;
      const rt::Rect shown = icon->getChildAt(0)->globalBounds(), around = player.find(slot + ".slot")->globalBounds();
      EXPECT_NEAR(shown.x + shown.width / 2, around.x + around.width / 2, 1) << slot;
      EXPECT_NEAR(shown.y + shown.height / 2, around.y + around.height / 2, 1) << slot;
    }
  }
}

// What a claim pays, the guide shows before it: each of a mission's rewards in a slot of its own, with its icon and its
// count, for every mission of the chain.
TEST_P(DailyPlayJourney, TheGuideShowsEveryRewardOfEachMissionWithItsIconAndCount) {
  openTheGuideWithTheChainUnderWay();
  const auto expectEveryRewardShown = [&](const rt::Value& mission) {
    SCOPED_TRACE(rt::toText(mission["Mission_Name"]));
    const auto rewards = rt::text::split(rt::toText(mission["Mission_FixBonus"]), ";");
    EXPECT_LE(rewards.size(), 3u) << "more rewards than the guide's slots";
    for (size_t slot = 0; slot < 3; ++slot) {
      const std::string key = fmt::format("Bouns.recItem.{}", slot);
      const auto icon = player.find(key + ".iconItem").cast<rt::Container>();
      const std::string count = player.textOf(key + ".num");
      if (slot >= rewards.size()) {
        EXPECT_TRUE(count.empty() && icon->numChildren() == 0) << key << " holds no reward";
        continue;
      }
      const auto kind = rt::text::split(rewards[slot], ":");
      const auto values = rt::text::split(kind.at(1), ",");
      EXPECT_GT(icon->numChildren(), 0) << key << " shows no icon for " << rewards[slot];
      EXPECT_EQ(count, kind[0] == "8" ? values.at(2) : kind[1]) << key;
    }
  };
  const XMLHelper::Rows chain = XMLHelper::getWarcraftMissionVO();
  ASSERT_FALSE(chain.empty());
  // The list stands with the current mission on top; the first ones lie above it, reached by dragging it back, and
  // the last below it, reached by dragging it on to its end.
  const rt::Point top = player.find("Bouns.Receivedbtn")->localToGlobal({0, 0});
  const rt::Point high{top.x - 330, top.y - 250}, low{top.x - 330, top.y};
  std::set<int> seen;
  for (const int drag : {0, 1, 2}) {
    if (drag == 1) player.dragFrom(high, low);
    if (drag == 2) player.dragFrom({low.x, low.y - 80}, {high.x, high.y - 80});
    player.wait(1s);
    for (const auto& mission : chain) {
      const auto row = search::byText(rt::toText(mission["Mission_Name"]) + "(");
      if (!row || !search::openPointOf(row)) continue;
      player.clickAt(search::middleOf(row));
      player.waitUntil("the mission's target",
                       [&] { return player.textOf("targetDes.wenben") == rt::toText(mission["Mission_Desc"]); });
      expectEveryRewardShown(mission);
      seen.insert(rt::toInt(mission["Mission_Id"]));
    }
  }
  for (const auto& mission : chain) {
    EXPECT_TRUE(seen.contains(rt::toInt(mission["Mission_Id"])))
        << rt::toText(mission["Mission_Name"]) << ": its row was never reached";
  }
  screenshot("chain-guide-rewards");
}

TEST_P(DailyPlayJourney, TheChainTrackerOpensTheGuideWhichClaimsAndMovesOn) {
  openTheGuideWithTheChainUnderWay();
  // Eight missions, the third the current: the list stands with it on top.
  for (const char* row : {"强化武器(已完成)", "海上试炮(未完成)", "黄金岛(未完成)"})
    EXPECT_TRUE(player.seesText(row)) << row;
  EXPECT_FALSE(player.seesText("初探暗礁"));
  EXPECT_EQ(player.textOf("targetDes.wenben"), "刀要磨得快，炮要擦得亮。");
  EXPECT_FALSE(player.find("Bouns.Receivedbtn").cast<Button>()->disabled());
  EXPECT_EQ(player.textOf("Bouns.recItem.0.num"), "500");
  EXPECT_EQ(player.textOf("Bouns.recItem.1.num"), "3");
  EXPECT_EQ(player.textOf("Bouns.recItem.2.num"), "20");
  screenshot("chain-guide");

  // A mission after the current one: its rewards, and no claim.
  player.clickText("海上试炮(未完成)");
  EXPECT_EQ(player.textOf("targetDes.wenben"), "新装的火炮还没试过，找片海域试一试。");
  EXPECT_TRUE(player.find("Bouns.Receivedbtn").cast<Button>()->disabled());
  EXPECT_EQ(player.find("Bouns.Receivedbtn").cast<Button>()->text(), "领取奖励");
  // One before it, once the list is dragged back to its start.
  const rt::Point top = player.find("Bouns.Receivedbtn")->localToGlobal({0, 0});
  player.dragFrom({top.x - 330, top.y - 250}, {top.x - 330, top.y});
  player.wait(1s);
  EXPECT_TRUE(player.seesText("招兵买马(已领取)"));
  player.clickText("初探暗礁(已领取)");
  EXPECT_EQ(player.find("Bouns.Receivedbtn").cast<Button>()->text(), "已领取");
  player.clickText("强化武器(已完成)");

  // The claim goes out as the task module's, and the next list moves the chain on.
  player.click("Bouns.Receivedbtn");
  EXPECT_THAT(server.received(kClaim), Words(0, 0, 5903, -1, 1, 500, -1, 3, 2001, 1, 3, -1, 1, 20));
  player.waitUntil("the next mission", [&] { return player.seesText("在礁石滩试炮"); });
  EXPECT_TRUE(player.seesText("海上试炮(未完成)"));
  EXPECT_EQ(player.textOf("targetDes.wenben"), "新装的火炮还没试过，找片海域试一试。");
  EXPECT_TRUE(player.find("Bouns.Receivedbtn").cast<Button>()->disabled());
  player.click("close");
  player.waitUntilGone("Bouns.Receivedbtn");
  EXPECT_TRUE(player.seesText("在礁石滩试炮")) << "the tracker follows";

  // The welfare window opens and closes.
  clickInSecondBar(player, isTouch(), "GuoQingSP.GuoQing");
  player.waitForText("节日期间每天登录即可领取丰厚礼包。");
  player.wait(1s);
  screenshot("welfare");
  player.click("close");
  player.waitUntilGone("line1");
}

}  // namespace

PLAY_IN_BOTH_BUILDS(DailyPlayJourney);

}  // namespace kesra::test
