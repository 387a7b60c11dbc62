/*
 * Drives the activity module from outside: a test sends it notifications and clicks, then checks
 * the windows on its panel, the role's gold and the messages that went out. start() must run
 * before any helper that reaches the panel, since it loads the content, sets the role data and
 * registers the command that creates the module. Server replies are built by hand and delivered
 * through arrive(). heard records both the requests sent and the replies the module passes on. The
 * claim tests share the state of ActivityClaims, which remembers who asked for a reward so that an
 * answer is applied once and by the right module. A few tests at the end check pure functions for
 * days and texts.
 */
#include <fmt/format.h>
#include "data/model/ModelLocator.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "mdata/SwapNoteStr.h"
#include "modules/activitymod/controller/ActivityModCommand.h"
#include "modules/activitymod/model/ActivityClaims.h"
#include "modules/activitymod/model/ActivityModNote.h"
#include "modules/activitymod/view/ActivityModMediator.h"
#include "modules/activitymod/view/ActivityModPanel.h"
#include "modules/activitymod/view/components/ActivityWin.h"
#include "modules/activitymod/view/components/ExcitingRows.h"
#include "modules/activitymod/view/components/ExcitingWin.h"
#include "modules/activitymod/view/components/VipAwardWin.h"
#include "modules/guy/model/GuyNote.h"
#include "runtime/core/Clock.h"
#include "runtime/mvc/Facade.h"
#include "support/Overheard.h"
#include "support/driver/ContentTest.h"
#include "ui/utils/ConstString.h"
#include "ui/utils/DisplayHelper.h"
#include "world/screen/BtnStateVO.h"

namespace kesra::test {
namespace {

using namespace activitymod;

class ActivityModTest : public ContentTest {
 protected:
  // The order matters: content and role data have to exist before the command creates the module.
  // heard begins to listen last, so nothing sent during the setup is counted and a test may expect
  // an empty list of requests.
  void start(Scenario scenario = Scenario::MouseVeteran) {
    loadContent(scenario);
    startTips();
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
    role()->roleID = 77;
    role()->level = 30;
    // The tavern builds these layouts; here the test does.
    rt::facade().observe(guy::GuyNote::LOAD_DETAIL,
                         {this, [](const rt::Notification& note) {
                            // Turns a request for a window's details into the layout request
                            // itself. The four values are read by position, so they must stay in
                            // this order.
                            const auto load = note.body.as<LoadWinVo>();
                            rt::sendNotification(
                                ConstString::ANALYSIS_XML,
                                rt::ValueList{load->xmlFileName, load->imagePath, load->pngName, load->showWin});
                          }});
    const auto holder = rt::make<Sprite>();
    root->addChild(holder);
    rt::facade().registerCommand<ActivityModCommand>(ActivityModCommand::NAME);
    rt::sendNotification(ActivityModCommand::NAME, rt::make<CreatePanelVo>(holder));
    heard->listen({SwapNoteStr::SWAP_SEND_COMMAND, MessageVO20150::NOTE, MessageVO20151::NOTE, MessageVO20157::NOTE,
                   ActivityNote::CLOSED});
  }

  // Goes through the registered mediator on each call, so it works only after start() has created
  // the module.
  rt::Ref<ActivityModPanel> panel() const {
    return rt::facade().retrieveMediator(ActivityModMediator::NAME)->viewComponent().as<ActivityModPanel>();
  }
  static void open(std::string_view name) {
    rt::sendNotification(ActivityNote::SHOW_PANEL, rt::make<activity::ActionVO>(name));
  }
  /// Opens the window and waits until its layout is built.
  void build(std::string_view name) {
    // Showing only asks for the layout, which comes some frames later. Looking up widgets or
    // expecting replies to be drawn before isInit() holds would be too early, hence the wait.
    open(name);
    player.waitUntil(std::string(name), [&] { return panel()->window(name)->isInit(); });
  }
  static void arrive(const rt::Ref<MessageVO>& reply) { rt::sendNotification(ActivityModNote::MESSAGE, reply); }

  // Builds a list reply from pairs of activity id and state. Each activity gets the same end time,
  // and a test that cares about dates overwrites it afterwards.
  static rt::Ref<MessageVO20150> list(std::vector<std::pair<double, int>> activities) {
    const auto reply = rt::make<MessageVO20150>();
    reply->activityGroupVO = rt::make<ActivityGroupVO>();
    for (const auto& [id, state] : activities) {
      // emplace_back returns a reference to the entry in the list, so the fields set through it
      // below belong to the listed activity.
      const auto& activity = reply->activityGroupVO->activityDataList.emplace_back(rt::make<ActivityDataVO>());
      activity->activityId = id, activity->activityType = state, activity->endTime = 1e12;
    }
    return reply;
  }
  /// A successful claim of the activity that brings 100 gold.
  static rt::Ref<MessageVO20151> claimed(int activityId) {
    const auto reply = rt::make<MessageVO20151>();
    DataStream body;
    // The words stand in the order in which parse() reads them. 77 is the role id that start()
    // sets, and 100 and 1100 fit a role that held 1000 gold before, which is why the tests start
    // from 1000.
    for (const int word : {1, 77, 0, 1, activityId, 0, 2, 100, 1100, 0}) body.writeInt(word);
    // Writing leaves the position at the end. Without going back to 0, parse() would find nothing
    // to read.
    body.setPosition(0);
    reply->parse(body);
    return reply;
  }
  // The message ids of the requests overheard so far, in the order heard holds them. Relayed
  // replies have other notification names and are not among them.
  std::vector<int> sentIds() const {
    std::vector<int> ids;
    for (const auto& body : heard->bodies(SwapNoteStr::SWAP_SEND_COMMAND))
      ids.push_back(body.as<MessageVO>()->messageID);
    return ids;
  }

  // Exists from the start of each test but hears nothing until start() calls listen().
  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

// The windows are all built first, since the loop sets the visibility of each one directly. What
// decides is ROUTING_ORDER and not the order in a case: WEIXIN is written before EXCITING in the
// third one, yet EXCITING is the receiver.
TEST_F(ActivityModTest, AListOrAClaimGoesToTheFirstShownWindowOfTheRoutingOrder) {
  start();
  for (const char* name : WinName::ROUTING_ORDER) build(name);
  const struct {
    std::vector<const char*> shown;
    const char* receiver;
  } cases[] = {
      {{WinName::SPREE, WinName::VIP_AWARD}, WinName::SPREE},
      {{WinName::VIP_AWARD}, WinName::VIP_AWARD},
      {{WinName::WEIXIN, WinName::EXCITING, WinName::SPREE}, WinName::EXCITING},
      {{WinName::SECOND_RECHARGE, WinName::WEIXIN}, WinName::SECOND_RECHARGE},
      {{WinName::RECHARGE, WinName::VIP_AWARD}, WinName::RECHARGE},
      {{}, ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.receiver);
    // Hides the windows that a case doesn't name as well, so nothing shown by the case before is
    // left over.
    for (const char* name : WinName::ROUTING_ORDER) {
      panel()->window(name)->setVisible(std::ranges::count(row.shown, std::string_view(name)) > 0);
    }
    // With no window shown the answer is an empty name, as in the last case.
    EXPECT_EQ(panel()->firstShowing(WinName::ROUTING_ORDER), row.receiver);
  }
  // With none shown the reply reaches no window, and is passed on all the same.
  arrive(claimed(500));
  EXPECT_EQ(heard->count(MessageVO20151::NOTE), 1u);
}

// Shows how the kind of body picks the window: a BtnStateVO leads to the exciting window, an
// ActionVO gives its own name, and a name without a window creates none.
TEST_F(ActivityModTest, TheBodyOfAShowNamesTheWindow) {
  start();
  rt::sendNotification(ActivityNote::SHOW_PANEL, rt::make<BtnStateVO>());
  // Nothing has waited for the layout here, so it is enough that the window object exists, whether
  // or not it is visible yet.
  EXPECT_TRUE(panel()->getWinInitAndVisible(WinName::EXCITING) || panel()->window(WinName::EXCITING));
  open("NoSuchWin");
  EXPECT_FALSE(panel()->window("NoSuchWin"));
  // A body of another kind opens nothing.
  rt::sendNotification(ActivityNote::SHOW_PANEL, rt::make<MessageVO10157>());
  build(WinName::SPREE);
  // Asking twice gives the same object, so a window's state survives between lookups.
  EXPECT_EQ(panel()->window(WinName::SPREE), panel()->window(WinName::SPREE));
  // Counts only what went out as SWAP_SEND_COMMAND. The MessageVO10157 used above as the body of a
  // show is not part of it.
  EXPECT_GE(std::ranges::count(sentIds(), MessageVO10157::kId), 1);
}

// A push may come before the player has opened the window. The panel then creates the object to
// hold the data, but no layout is loaded and no request leaves until a real show.
TEST_F(ActivityModTest, APushBeforeTheFirstShowMakesTheWindowButSendsAndShowsNothing) {
  start();
  arrive(rt::make<MessageVO30246>());
  const auto window = panel()->window(WinName::EXCITING);
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->isInit());
  EXPECT_TRUE(sentIds().empty());
}

TEST_F(ActivityModTest, TheRelaysGoOutAlsoWhenTheWindowFails) {
  start();
  build(WinName::EXCITING);
  const auto broken = list({{201, 1}});
  // The null entry after a good one makes the window fail in the middle of the list. The reply
  // must still reach the listeners outside the module.
  broken->activityGroupVO->activityDataList.push_back(nullptr);
  // The fault has to be announced before the reply arrives, because handling the reply raises it.
  expectFault("ActivityDataVO");
  arrive(broken);
  EXPECT_EQ(heard->count(MessageVO20150::NOTE), 1u);
}

// No window is open, so the module itself has to add the reward. The request below leaves one open
// claim: the first answer uses it up and brings 1000 to 1100, and the second answer finds no claim
// and changes nothing.
TEST_F(ActivityModTest, AClaimThatNoWindowShowsIsAppliedOnceByTheModule) {
  start();
  role()->gold = 1000;
  const auto mobileGift = rt::make<MessageVO10151>();
  mobileGift->activityId = ActivityDataVO::kMobileGift;
  // Sending the request through the module is what records the claim. A reply without it would
  // count as another module's, like the one for 39 below.
  rt::sendNotification(ACTIVITY_SEND_MESSAGE, mobileGift);
  arrive(claimed(ActivityDataVO::kMobileGift));
  EXPECT_EQ(role()->gold(), 1100);
  arrive(claimed(ActivityDataVO::kMobileGift));
  EXPECT_EQ(role()->gold(), 1100);
  // Another module's claim is that module's to apply.
  arrive(claimed(39));
  EXPECT_EQ(role()->gold(), 1100);
}

TEST_F(ActivityModTest, AShownWindowAppliesOnlyTheClaimsOfTheModule) {
  start();
  role()->gold = 1000;
  // Here a window is shown and receives the replies, in contrast to the test before, so this
  // covers the path where the window deals with the claim.
  build(WinName::SPREE);
  // Another module's claim reaches the shown window, which shows its text; its rewards are that module's.
  arrive(claimed(39));
  player.waitForText("领取成功");
  EXPECT_EQ(role()->gold(), 1000);

  const auto packs = rt::make<MessageVO20157>();
  const auto& pack = packs->list.emplace_back(rt::make<SpreeDataVO>());
  // The id 500 must match the one in claimed(500), and the state must be claimable so that the
  // click on the button below sends a claim.
  pack->id = 500, pack->title = "礼包", pack->status = ClaimState::kClaimable;
  arrive(packs);
  player.click("infoList.everyList.0.getBonusBtn");
  arrive(claimed(500));
  EXPECT_EQ(role()->gold(), 1100);
  EXPECT_EQ(player.textOf("infoList.everyList.0.getBonusBtn"), "已领取");
  // The same answer again finds the claim already settled, so the gold stays at 1100.
  arrive(claimed(500));
  EXPECT_EQ(role()->gold(), 1100);
}

// Works on the claim store directly, without start(). Claims are kept by activity in the order
// they were sent, and the oldest one decides who owns the answer.
TEST_F(ActivityModTest, AnAnswerBelongsToTheOldestClaimOfItsActivityWhoeverAsks) {
  const auto claims = ActivityClaims::getInstance();
  claims->sent(39, ClaimOwner::kActivityList);
  claims->sent(39, ClaimOwner::kActivityWindows);
  claims->sent(84, ClaimOwner::kActivityWindows);
  // The reply is kept in a variable because settle() recognises it: the same object gives the same
  // owner again, while a new reply for 39 finds no claim left.
  const auto first = claimed(39);
  EXPECT_EQ(claims->settle(*first), ClaimOwner::kActivityList);
  // The other module that hears the same reply gets the same answer; the later claim of 39 went with it.
  EXPECT_EQ(claims->settle(*first), ClaimOwner::kActivityList);
  EXPECT_EQ(claims->settle(*claimed(39)), std::nullopt);
  const auto refused = rt::make<MessageVO20151>();
  // A refusal names no activity here, so it settles nothing, and the claim for 84 is still open
  // for the last check.
  refused->result = 4;
  EXPECT_EQ(claims->settle(*refused), std::nullopt);
  EXPECT_EQ(claims->settle(*claimed(84)), ClaimOwner::kActivityWindows);
}

// A refusal doesn't tell which claim it answers, so the claim stays open until a newer list
// decides. State 0 in that list drops it, and a later success is no longer applied. State 1 keeps
// it, and the success brings the gold to 1100.
TEST_F(ActivityModTest, AClaimThatANewerListShowsSettledIsForgotten) {
  start();
  role()->gold = 1000;
  const auto claimMobileGift = [] {
    const auto request = rt::make<MessageVO10151>();
    request->activityId = ActivityDataVO::kMobileGift;
    rt::sendNotification(ACTIVITY_SEND_MESSAGE, request);
  };
  claimMobileGift();
  const auto refused = rt::make<MessageVO20151>();
  refused->result = 4;
  arrive(refused);
  arrive(list({{ActivityDataVO::kMobileGift, 0}}));
  // Now a success, of another module's claim, is that module's to apply.
  arrive(claimed(ActivityDataVO::kMobileGift));
  EXPECT_EQ(role()->gold(), 1000);

  // The second round claims again, since the list above has removed the first claim.
  claimMobileGift();
  arrive(list({{ActivityDataVO::kMobileGift, 1}}));
  arrive(claimed(ActivityDataVO::kMobileGift));
  EXPECT_EQ(role()->gold(), 1100);
}

// Closing frees the layout, so isInit() turns false, but the panel still returns the window
// object. A later reply is only passed on, and a new show builds the layout again.
TEST_F(ActivityModTest, AClosedTouchWindowIsFreedAndGetsNoMoreReplies) {
  start(Scenario::Veteran);
  build(WinName::SPREE);
  player.click("close");
  EXPECT_FALSE(panel()->window(WinName::SPREE)->isInit());
  EXPECT_EQ(panel()->firstShowing(WinName::ROUTING_ORDER), "");
  const auto packs = rt::make<MessageVO20157>();
  arrive(packs);
  EXPECT_EQ(heard->count(MessageVO20157::NOTE), 1u);
  build(WinName::SPREE);
  EXPECT_TRUE(panel()->window(WinName::SPREE)->isShowing());
}

TEST_F(ActivityModTest, TabsComeFromTheGroupsOfTheListedActivities) {
  start();
  build(WinName::EXCITING);
  const auto window = panel()->window(WinName::EXCITING).as<ExcitingWin>();
  // Looks the field up on each call, so it reads the text as it stands after the latest list.
  const auto timeText = [&] { return window->widget<TextField>("conText.activityText5")->text(); };
  // The latest end time that is still printed as a date. One millisecond more reads as unlimited,
  // which the second list checks.
  constexpr double kLastDated = 3501100000000;
  // 205 is a row of group 3 that gives no tab, which keeps groups 3 and 34 (215 and 216, which the world never lists)
  // without one; 39, 84 and 138 have windows of their own.
  auto reply = list({{202, 1}, {201, 1}, {39, 1}, {84, 1}, {138, 1}, {215, 1}, {205, 0}, {216, 1}, {9999, 1}});
  // Entry 0 is activity 202. Its end time is later than the 1e12 of the others and is the one the
  // tab's text must show.
  reply->activityGroupVO->activityDataList[0]->endTime = kLastDated;
  arrive(reply);
  EXPECT_THAT(window->tabs(), testing::ElementsAre(1));
  // 201 and 202 both belong to group 1 and both come with state 1, which makes 2.
  EXPECT_EQ(window->groupSlot(1)->claimable, 2);
  EXPECT_EQ(window->groupSlot(3)->claimable, 1);
  EXPECT_FALSE(window->groupSlot(99));
  // The expected date is converted with the same local time functions, so the test doesn't depend
  // on the time zone of the machine.
  const rt::LocalTime last = rt::toLocalTime({kLastDated});
  EXPECT_THAT(timeText(), testing::EndsWith(fmt::format(" 至 {}-{}-{}", last.year, last.month, last.day)));

  reply = list({{202, 1}});
  reply->activityGroupVO->activityDataList[0]->endTime = kLastDated + 1;
  arrive(reply);
  EXPECT_EQ(timeText(), "不限");

  // A failed list leaves the screen as it was.
  arrive(rt::make<MessageVO20150>());
  // This reply has no group of activities, so tabs() is empty after it, while the text written for
  // the list before stays.
  EXPECT_TRUE(window->tabs().empty());
  EXPECT_EQ(timeText(), "不限");
}

// A tab's clip is loaded after the tab is drawn, so several lists can ask for clips before the
// first one comes. Counting both the children of recBox and the entries on the juggler also
// catches a clip that is off the screen but still running.
TEST_F(ActivityModTest, ListsThatComeBeforeTheTabClipsLeaveOneClipOnATab) {
  start();
  build(WinName::EXCITING);
  const auto window = panel()->window(WinName::EXCITING).as<ExcitingWin>();
  const auto recBox =
      DisplayHelper::getChildByKeyName(window->widgets<Graph>("leftLabel.everyLabel").at(0), "recBox").as<Graph>();
  ASSERT_TRUE(recBox);
  const auto clipsOnTheClock = [] { return FZObj::getInstance()->mJuggler->length(); };
  arrive(list({{202, 1}}));
  player.wait(2s);
  ASSERT_EQ(recBox->numChildren(), 1);
  // The baseline is taken once the first clip has come. Four more lists must bring the count back
  // to exactly this number.
  const int clips = clipsOnTheClock();

  // Each list draws the tabs again before the clip that the one before it asked for has come.
  for (int each = 0; each < 4; ++each) arrive(list({{202, 1}}));
  player.wait(2s);
  EXPECT_EQ(recBox->numChildren(), 1);
  EXPECT_EQ(clipsOnTheClock(), clips);

  // A clip that comes after its window has been hidden is let go too.
  window->setVisible(false);
  player.wait(2s);
  // Hiding the window may change what runs on the clock, so a new baseline is taken while it is
  // hidden.
  const int hiddenClips = clipsOnTheClock();
  window->setVisible(true);
  // There is no wait between the list and the hiding, so the clip asked for here comes to a window
  // that is already hidden.
  arrive(list({{202, 1}}));
  window->setVisible(false);
  player.wait(2s);
  EXPECT_EQ(recBox->numChildren(), 0);
  EXPECT_EQ(clipsOnTheClock(), hiddenClips);
}

// The cases fit the calendar days since the first gift plus one, kept between 1 and the day after
// the last one claimed. From 23:59 on the 8th to 0:01 on the 9th is day 2 after two minutes. From
// the 1st to the 9th with 2 claimed would be 9, but gives 3. A first gift later than now gives 1.
TEST_F(ActivityModTest, TheVipGiftDayCountsCalendarDaysFromTheFirstGift) {
  // Builds the times from local dates, because the day changes at local midnight.
  const auto at = [](int day, int hour, int minute) {
    return rt::fromLocalTime({.year = 2025, .month = 3, .day = day, .hour = hour, .minute = minute}).ms;
  };
  const struct {
    int lastClaimed;
    double first, now;
    int day;
  } cases[] = {
      {0, at(1, 12, 0), at(9, 12, 0), 1}, {1, at(9, 10, 0), at(9, 23, 0), 1}, {1, at(8, 23, 59), at(9, 0, 1), 2},
      {2, at(7, 12, 0), at(9, 12, 0), 3}, {2, at(1, 12, 0), at(9, 12, 0), 3}, {1, at(10, 8, 0), at(9, 12, 0), 1},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(VipAwardWin::dayNumber(row.lastClaimed, row.first, row.now), row.day);
  }
}

// A bonus is a list of kind:amount parts divided by semicolons. An empty part is skipped without a
// second comma, as in "17:50;;24:3". A part of a kind without text adds nothing, yet the comma
// before it stays, as in "6:5;4:1".
TEST_F(ActivityModTest, RewardsAndConditionsReadAsTheRowsShowThem) {
  start();
  const std::pair<const char*, const char*> rewards[] = {
      {"1:500", "沙银<font color='#FFEA00'>500</font>"},
      {"6:5;4:1", "金币<font color='#FFEA00'>5</font>,"},
      {"17:50;;24:3", "好感度<font color='#FFEA00'>50</font>,突破点<font color='#FFEA00'>3</font>"},
      {"", ""},
      {"99:1", ""},
  };
  for (const auto& [bonus, text] : rewards) EXPECT_EQ(activityRewardText(bonus), text) << bonus;
  bool partner = false;
  // The last number of "8:2001,2,3" is the amount shown after the ×. The flag is an optional
  // output, and the calls above leave it out.
  EXPECT_NE(activityRewardText("8:2001,2,3;14:1101,3", &partner).find("×3,"), std::string::npos);
  EXPECT_TRUE(partner);
  EXPECT_EQ(activityConditionText("2:30"), "角色等级达到30级");
  EXPECT_EQ(activityConditionText("4:3,海怪"), "击败3个海怪");
  EXPECT_EQ(activityConditionText("5"), "加入一个公会");
  EXPECT_EQ(activityConditionText("77:1"), "");
}

}  // namespace
}  // namespace kesra::test
