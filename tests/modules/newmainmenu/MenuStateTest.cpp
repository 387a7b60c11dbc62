/*
 * Drives the main menu with server pushes and in-process notifications, then checks what comes
 * out: the role data and flags, the buttons that show, and the notifications sent in response. The
 * tests work on the menu that the fixture opens, with a few notification names already overheard;
 * a test that expects further names adds them itself. Reading the log empties it, so an
 * expectation covers just what came since the last read, and the order of steps within a test
 * matters.
 */
#include "MenuTest.h"
#include "data/model/ServerClock.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/daily/DailyBonusMessages.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "mdata/MessageVO.h"
#include "modules/newmainmenu/model/NewMainMenuProxy.h"
#include "modules/newmainmenu/view/NewMainMenuPanel.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"
#include "runtime/core/Clock.h"
#include "runtime/mvc/Facade.h"

namespace kesra::test {
namespace {

using newmainmenu::NewMainMenuProxy;
using testing::HasSubstr;

class MenuState : public MenuTest {
 protected:
  // Listening starts after the menu has opened, so the notifications of the opening itself are not
  // in the first log a test reads.
  void SetUp() override {
    openMenu(Scenario::MouseVeteran);
    overhear({"System_Chat", "BroadCastNoteShow", "hide", "rankActivityEnd"});
  }

  // The frames between the push and the read let the message arrive and be handled. The result is
  // everything unread so far, so a test that wants only this push's effects must have emptied the
  // log before.
  std::string receive(int id, const Body& body) {
    server.push(id, body);
    frames();
    return heard();
  }

  // Unlike `receive`, this runs no frames: what it returns was sent while the notification was
  // being delivered.
  std::string relay(std::string_view name, const rt::Value& body) {
    rt::sendNotification(name, body);
    return heard();
  }

  /// The ends are in seconds from now.
  std::string receiveTimes(int activity, int start, int end) {
    // The body carries milliseconds of server time, hence the factor 1000: offsets of -5 and 5
    // make an activity that began five seconds ago and ends in five.
    return receive(20304, Body().u32(0, activity, 0).u64(serverNow() + start * 1000, serverNow() + end * 1000, 0, 0));
  }
};

// 5,000,000,000 is above 4,294,967,295, the largest 32-bit value, so a total cut to 32 bits would
// differ. The three totals differ by one each, so two swapped fields would show as well.
TEST_F(MenuState, APurchaseKeepsAllSixtyFourBitsOfTheMoney) {
  constexpr std::int64_t kFortune = 5'000'000'000;
  // The chat reports the gain and not the new total: 80 in the reply less the 30 set here makes
  // the 50 in the text.
  role()->vigour = 30;
  const int boughtBefore = role()->vigourBuy();
  EXPECT_EQ(receive(20086, Body().u32(0, 0, 0).u64(kFortune, kFortune + 1).u32(80).u64(kFortune + 2)),
            "System_Chat 0 <font color='#fff799'>获得50点活力</font>");
  EXPECT_EQ(role()->silver(), kFortune);
  EXPECT_EQ(role()->gold(), kFortune + 1);
  EXPECT_EQ(role()->giftGold(), kFortune + 2);
  EXPECT_EQ(role()->vigourBuy(), boughtBefore + 1);

  // A third word of 2 refuses the purchase. The vigour of 0 in this body must not reach the role,
  // which keeps its 80.
  receive(20086, Body().u32(0, 0, 2).u64(0, 0).u32(0).u64(0));
  player.waitForText("您的货币不足");
  EXPECT_EQ(role()->vigour(), 80);
}

TEST_F(MenuState, TheIslandWarIsAnnouncedAndItsWinnersNameEscaped) {
  EXPECT_THAT(relay("msg20240", rt::ValueMap{{"open", 1}}), HasSubstr("夺岛战"));
  // The same open state a second time is no change, so nothing is said.
  EXPECT_EQ(relay("msg20240", rt::ValueMap{{"open", 1}}), "");
  EXPECT_THAT(receive(30217, Body().u32(0, 0, 1, 0)), HasSubstr("夺岛战"));
  EXPECT_TRUE(player.sees("everydayActivity"));

  // The winner's name goes into a text that holds markup, so its angle brackets must come out as
  // entities. A raw `<b>` anywhere in the log would mean that a name can change the formatting.
  const std::string ending = receive(30228, Body().u32(0, 2).text(32, "<b>"));
  EXPECT_THAT(ending,
              testing::AllOf(HasSubstr("飘起了&lt;b&gt;"), HasSubstr("hide activity 4"), HasSubstr("守方胜利")));
  EXPECT_THAT(ending, testing::Not(HasSubstr("<b>")));
  EXPECT_FALSE(player.sees("everydayActivity"));
}

TEST_F(MenuState, AnActivitysButtonLastsAsLongAsItRuns) {
  receiveTimes(113, -5, 5);
  EXPECT_TRUE(player.sees("chargerank"));
  // The wait runs far past the end at five seconds: the test holds that the button has gone by
  // then, not that it goes on the very second.
  player.wait(16s);
  EXPECT_FALSE(player.sees("chargerank"));
  // `receiveTimes` has already emptied the log, so this end was announced during the wait.
  EXPECT_THAT(heard(), HasSubstr("rankActivityEnd"));
}

TEST_F(MenuState, AConsumptionRankingWarnsOnceFiveMinutesBeforeItsEnd) {
  // With 180 s left, the five-minute mark is already past, and a late warning would be false.
  receiveTimes(175, -5, 180);
  player.wait(2s);
  EXPECT_EQ(heard(), "");

  // After two seconds 301 s remain, which is still too early. After three more 298 s remain, so
  // the 300 s mark has been crossed and the warning is due. The last wait shows that it is not
  // repeated.
  receiveTimes(175, -5, 303);
  player.wait(2s);
  EXPECT_EQ(heard(), "");
  player.wait(3s);
  EXPECT_THAT(heard(), HasSubstr("还有5分钟"));
  player.wait(3s);
  EXPECT_EQ(heard(), "");
}

TEST_F(MenuState, TheMenuRefreshesEveryTenSecondsOnlyWhileItsSecondaryBarShows) {
  overhear({"refreshSelfIdentity"});
  // Drops what was logged before the timed part, so that the next read counts refreshes of this
  // wait alone.
  heard();
  player.wait(10.5s);
  EXPECT_EQ(heard(), "refreshSelfIdentity");

  rt::sendNotification("hide", {}, "secondarybutton");
  // 25 s would hold at least two refreshes if the timer still ran. The log has only the hide
  // itself, its type printed after its name.
  player.wait(25s);
  EXPECT_EQ(heard(), "hide secondarybutton");
  rt::sendNotification("show", {}, "secondarybutton");
  // A few frames are enough here: showing the bar refreshes at once and does not wait for the next
  // ten-second turn.
  frames();
  EXPECT_EQ(heard(), "refreshSelfIdentity");
}

TEST_F(MenuState, TheGuildBossShowsWhileChallengesAreLeft) {
  EXPECT_THAT(relay("msg20261", rt::ValueMap{{"isBoss", 1}, {"atBossNum", 2}}), HasSubstr("已被召唤"));
  EXPECT_TRUE(player.sees("guildBoss"));
  // At 3 the button goes although `isBoss` is still 1. As the boss's own state has not changed,
  // nothing is announced.
  EXPECT_EQ(relay("msg20261", rt::ValueMap{{"isBoss", 1}, {"atBossNum", 3}}), "");
  EXPECT_FALSE(player.sees("guildBoss"));
}

TEST_F(MenuState, TheDailyRewardsShowUntilTheyAreClaimed) {
  const auto bonuses = rt::make<Msg30214>();
  bonuses->canVipReward = 1;
  bonuses->canMRankReward = 1;
  relay("msg30214", bonuses);
  EXPECT_TRUE(player.sees("dailybonus") && player.sees("designation"));
  relay("msg20207", rt::make<Msg20207>());
  relay("dailyBonusHide", {});
  // Fails if even one of the two buttons is left.
  EXPECT_FALSE(player.sees("dailybonus") || player.sees("designation"));
}

TEST_F(MenuState, TheVipGiftWaitsOnEachDayThatHasOne) {
  constexpr double kHourMs = 3'600'000;
  // Puts the first VIP day the given hours in the past, sets the last day claimed, and has the
  // menu work out its flag again. The flag is true when the button is to be hidden, so the result
  // is its negation.
  const auto waits = [](double firstHoursAgo, int lastClaimedDay) {
    role()->firstVipIntervalTime = rt::now().ms - firstHoursAgo * kHourMs;
    role()->vipDayInterval = lastClaimedDay;
    rt::sendNotification("updateVIPAwardBtn");
    return !MainMenuManage::getInstance()->advanceVip_flag;
  };
  EXPECT_TRUE(waits(1000, 0));
  EXPECT_FALSE(waits(11, 1)) << "it is noon, so that was today";
  // The clock stands at noon. Eleven hours back is 01:00 today, still day 1, whose gift is
  // claimed; thirteen hours back is 23:00 yesterday, so today is day 2 although less than 24 hours
  // have passed. Calendar days count, not spans of 24 hours.
  EXPECT_TRUE(waits(13, 1));
  EXPECT_FALSE(waits(13, 2));
  EXPECT_FALSE(waits(24 * 3, 3)) << "there is no fourth gift";
}

TEST_F(MenuState, TheEventSwitchesReachTheBoardTheChatAndTheTown) {
  overhear({"world_boss_state", "siege_state", "updateDailyActivityState"});
  const std::string kBossOpens = "<font color='#ff9900'>【活动】<b>BOSS战</b>开启啦！！！请火速前往战斗！</font>";
  const std::string kBossEnds = "<font color='#ff9900'>【活动】今日<b>世界BOSS战</b>已结束！</font>";
  const std::string kSiegeOpens =
      "<font color='#ff9900'>【活动】<b>焚城令</b>开启啦！！！火速前往抵抗来自海军的进攻吧！</font>";
  struct Case {
    int id, state;
    std::string heard;
    bool bossRuns, siegeRuns;
  };
  // The cases run in this order on one menu, each starting from the state the one before it left.
  // The 300xx pushes tell the chat or the board about a change, while 20193 and 20196 set the same
  // state without a word. For the boss, -1 ends the event just as 2 does.
  const Case cases[] = {
      {30040, 1,
       "world_boss_state record; System_Chat 0,1,2 " + kBossOpens + "; BroadCastNoteShow " + kBossOpens +
           "; updateDailyActivityState",
       true, false},
      {30040, 2,
       "world_boss_state record; BroadCastNoteShow " + kBossEnds + "; hide activity 1; updateDailyActivityState", false,
       false},
      {20193, 1, "world_boss_state record; updateDailyActivityState", true, false},
      {30040, -1,
       "world_boss_state record; BroadCastNoteShow " + kBossEnds + "; hide activity 1; updateDailyActivityState", false,
       false},
      {30043, 1,
       "siege_state record; System_Chat 0,1,2 " + kSiegeOpens + "; BroadCastNoteShow " + kSiegeOpens +
           "; updateDailyActivityState",
       false, true},
      {30043, 2, "siege_state record; BroadCastNoteShow 焚城令关闭; hide activity 3; updateDailyActivityState", false,
       false},
      {20196, 1, "siege_state record; updateDailyActivityState", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " with state " << c.state);
    EXPECT_EQ(receive(c.id, Body().u32(0, c.state)), c.heard);
    EXPECT_EQ(NewMainMenuProxy::state().m_bWorldBoss, c.bossRuns);
    EXPECT_EQ(NewMainMenuProxy::state().m_bSeigeBoss, c.siegeRuns);
    // The flags in `MainMenuManage` mean hidden, so they are the reverse of the running states
    // above.
    EXPECT_EQ(MainMenuManage::getInstance()->worldBoss_flag, !c.bossRuns);
    EXPECT_EQ(MainMenuManage::getInstance()->seigeBoss_flag, !c.siegeRuns);
    // Both events share one button, which shows while either runs.
    EXPECT_EQ(player.sees("everydayActivity"), c.bossRuns || c.siegeRuns);
  }
}

TEST_F(MenuState, AGuildBattleStateIsLeftWholeForItsOtherReaders) {
  overhear({"NewMainMenuSendMsgCommand"});
  EXPECT_THAT(receive(30216, Body().u32(0, 3)), HasSubstr("<b>遭遇战</b>开启啦！！！已报名的玩家请火速前往战斗！"));
  player.waitForRequest(10222);
  EXPECT_THAT(server.received(10222), Words(0, 0));

  // Starts at 1 so that an observer that is never called fails the check for 0 below.
  std::uint32_t positionSeen = 1;
  // Other observers get the same message object and read from its stream. Its position must
  // therefore be back at the start, or they would begin in the middle of the body.
  rt::facade().observe("swap_socket_str_20222", {this, [&](const rt::Notification& note) {
                                                   positionSeen = note.body.cast<MessageVO>()->contentData.position();
                                                 }});
  receive(20222, Body().u32(0, 0, 4, 1).u64(90'000));
  EXPECT_EQ(positionSeen, 0u);
  EXPECT_EQ(role()->unionBattleResult, 4);
  EXPECT_EQ(role()->unionBattleState, 1);
  EXPECT_EQ(role()->unionbattleRemainTime, 90'000);
  EXPECT_FALSE(NewMainMenuProxy::state().m_bUnionBattle);

  // Thirty days of milliseconds no longer fit in 32 bits.
  receive(20222, Body().u32(0, 0, 4, 1).u64(2'592'000'000ULL));
  EXPECT_EQ(role()->unionbattleRemainTime, 2'592'000'000.0);
}

TEST_F(MenuState, OnlyTheIslandCaptureGivesTheIslandBuff) {
  // The empty list follows one with the capture, so a buff count that is only ever raised would
  // fail. In the last list 3 comes second: its place does not matter.
  const std::vector<std::vector<std::uint32_t>> buffLists = {{3}, {}, {1, 2}, {2, 3}};
  const int expected[] = {1, 0, 0, 1};
  for (std::size_t i = 0; i < buffLists.size(); ++i) {
    Body reply = Body().u32(0, 0, static_cast<std::uint32_t>(buffLists[i].size()));
    for (const std::uint32_t buff : buffLists[i]) reply.u32(buff);
    receive(20285, reply);
    EXPECT_EQ(role()->islandBuffNum(), expected[i]) << "list " << i;
  }
}

TEST_F(MenuState, TheFactionWarsEffectPlaysWhileThereIsSomethingToDo) {
  overhear({"updateForcesState"});
  const auto effect = menu->secondaryButtonWnd()->part("InfluenceBattleSP.InfluenceBattleMC");
  ASSERT_TRUE(effect);
  // This order switches the effect at each step, on, off, on, off, so a step that changes nothing
  // is noticed.
  for (const int state : {1, 2, 3, 0}) {
    EXPECT_EQ(receive(20342, Body().u32(0, 0, state)), "updateForcesState " + std::to_string(state));
    EXPECT_EQ(effect->visible(), state == 1 || state == 3) << state;
  }
}

TEST_F(MenuState, AMoneyPushSetsTheFullTotals) {
  overhear({"onRecieve_MSG_DB2F2C_PVP_START"});
  receive(30249, Body().u32(0, 0).u64(6'000'000'001, 6'000'000'002, 6'000'000'003));
  EXPECT_EQ(role()->silver(), 6'000'000'001);
  EXPECT_EQ(role()->gold(), 6'000'000'002);
  EXPECT_EQ(role()->giftGold(), 6'000'000'003);
  EXPECT_EQ(receive(30041, Body().u32(0)), "onRecieve_MSG_DB2F2C_PVP_START record");
}

TEST_F(MenuState, OnlyASuccessfulClaimOfTheMobileGiftMarksItClaimed) {
  struct Case {
    int activity, result, typeAfter;
  };
  // A success for activity 135 and a refusal of 136 with result 4 both leave the gift claimable.
  // Only 136 with result 0 marks it.
  for (const Case c : {Case{135, 0, ClaimState::kClaimable}, Case{136, 4, ClaimState::kClaimable},
                       Case{136, 0, ClaimState::kClaimed}}) {
    // A new gift for each case keeps a claim from carrying over. The menu must mark this very
    // object, since the check below reads it through `gift`.
    const auto gift = rt::make<ActivityDataVO>();
    gift->activityId = ActivityDataVO::kMobileGift;
    gift->activityType = ClaimState::kClaimable;
    const auto list = rt::make<MessageVO20150>();
    list->activityGroupVO = rt::make<ActivityGroupVO>();
    list->activityGroupVO->activityDataList = {gift};
    rt::sendNotification(MessageVO20150::NOTE, list);
    EXPECT_FALSE(MainMenuManage::getInstance()->mobileGift_flag);

    const auto claim = rt::make<MessageVO20151>();
    claim->activityId = c.activity;
    claim->result = c.result;
    rt::sendNotification(MessageVO20151::NOTE, claim);
    EXPECT_EQ(gift->activityType, c.typeAfter) << c.activity << " " << c.result;
    EXPECT_EQ(MainMenuManage::getInstance()->mobileGift_flag, c.typeAfter == ClaimState::kClaimed);
  }
}

TEST_F(MenuState, TheFirstGuildBossReportIsAlwaysToldAndARepeatIsNot) {
  const std::string kEnded = "System_Chat 0,2 <font color='#ff9900'><b>公会BOSS战</b>已结束！</font>";
  // Until a first report the menu has no earlier state to compare with, so even "no boss" counts
  // as news.
  EXPECT_EQ(relay("msg20261", rt::ValueMap{{"isBoss", 0}, {"atBossNum", 0}}), kEnded);
  EXPECT_EQ(relay("msg20261", rt::ValueMap{{"isBoss", 0}, {"atBossNum", 0}}), "");
  EXPECT_FALSE(player.sees("guildBoss"));
}

TEST_F(MenuState, ATownAsksForTheEventsStatesAndABuffRefreshForTheBuffs) {
  // Forgets the requests of the login and the opening, which would otherwise stand in the list
  // compared below.
  server.forgetRequests();
  rt::sendNotification("open_mainMenu_some_win");
  rt::sendNotification("Role_Buff");
  player.waitForRequest(10285);
  std::vector<int> ids;
  for (const auto& request : server.requests()) {
    // 10157 is sent on a timer and could fall anywhere between the others, so it is left out of
    // the order but not out of the body checks.
    if (request.id != 10157) ids.push_back(request.id);
    EXPECT_EQ(request.reserves, 0);
    EXPECT_THAT(request.body, Words(0, 0)) << request.id;
  }
  EXPECT_THAT(ids, testing::ElementsAre(10196, 10193, 10222, 10240, 10285));
}

TEST_F(MenuState, RebuildingTheMenuFreesTheOldWindows) {
  // Weak references watch the old window and its clip without keeping them alive. A strong one
  // held here would make the test fail by itself.
  const rt::Weak<rt::Node> old = menu->secondaryButtonWnd();
  const rt::Weak<rt::Node> oldClip = menu->secondaryButtonWnd()->part("CrossServerbtnSp.CrossServer");
  MainMenuManage::getInstance()->setCallback(&rt::sendNotification);
  rt::sendNotification("InitNewMainMenu");
  player.waitUntil("the new menu", [&] { return menu->m_bAllLoadOK; });
  player.wait(2s);
  EXPECT_FALSE(old);
  EXPECT_FALSE(oldClip);
  // The old windows must also have left the panel, not merely stand beside the new ones.
  EXPECT_EQ(menu->numChildren(), 4);
}

}  // namespace
}  // namespace kesra::test
