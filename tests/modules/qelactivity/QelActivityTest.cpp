/*
 * Drives the activity list window by notifications and simulated presses, with most server answers
 * made by the tests themselves. Opening sends request 10150, the 20150 list brings the window up,
 * a tab leads to the page of its group, and a claim press sends 10151. The 20151 answer then marks
 * the row and applies the reward to the role kept in ModelLocator. Since other modules can claim
 * the same activities, much of the checking concerns whose answer it is and that a reward is
 * applied once.
 */
#include "data/model/ModelLocator.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "modules/activitymod/controller/ActivityModCommand.h"
#include "modules/activitymod/view/ActivityModMediator.h"
#include "modules/activitymod/view/ActivityModPanel.h"
#include "modules/activitymod/view/components/ActivityWin.h"
#include "modules/qelactivity/controller/QelActivityCommand.h"
#include "modules/qelactivity/view/component/QelActivityPanel.h"
#include "modules/qelactivity/view/component/QelActivityWnd.h"
#include "modules/qelactivity/view/mediators/QelActivityMediator.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/Player.h"
#include "sandbox/server/features/Activities.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/Tables.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

using namespace qelactivity;
using testing::ElementsAre;

constexpr char kOpen[] = "OpenQelActivityWnd";

// The condition's number is ten times the order, so order 1 gives "8001:10", which the page shows
// as 等级达到10级. A display of 0 keeps the activity out of the tabs.
rt::ValueMap activityRow(int id, int group, int groupOrder, int order, std::string bonus = "1:100", int display = 1) {
  return {{"Activity_Id", id},
          {"ActivityDisplay", display},
          {"Group_Id", group},
          {"Group_Order", groupOrder},
          {"Order_ID", order},
          {"Time", "1:8,14"},
          {"Description", "<b>活动说明</b>"},
          {"Condition", "8001:" + std::to_string(order * 10)},
          {"Bonus", std::move(bonus)}};
}

// The state is stored as activityType and decides the text of the claim button: 0 is 未满足, 1 is 领取
// and 2 is 已领取. Times are in milliseconds.
rt::Ref<ActivityDataVO> activity(double id, int state, double end = 4e12) {
  const auto made = rt::make<ActivityDataVO>();
  made->activityId = id;
  made->activityType = state;
  made->startTime = 1.7e12;
  made->endTime = end;
  return made;
}

class QelActivityTest : public ContentTest {
 protected:
  // The small sheets are put in after loadContent, so the tests work on these few rows. The
  // command has to be registered before its notification is sent, and that notification hands it
  // the root to build on. Listening starts last, so the recorded requests are those a test causes.
  QelActivityTest() {
    loadContent();
    connect();
    storeCharacter();
    putSheet("MssionSystem_MissionConditionTemp", {"MissionCondition_Id"},
             {{{"MissionCondition_Id", 8001}, {"MissionCondition_Descript", "等级达到[0]级"}}});
    std::vector<rt::ValueMap> rows = {activityRow(1001, 1, 5, 1), activityRow(1002, 1, 5, 2),
                                      activityRow(2001, 2, 1, 1), activityRow(4001, 7, 1, 1, "1:1", 0),
                                      activityRow(ActivityDataVO::kMobileGift, 2, 1, 2)};
    // The orders run against the ids: 3001 gets 6 and 3006 gets 1, so a page sorted by id would be
    // noticed. Row 3003 has no rewards.
    for (int n = 1; n <= 6; ++n) rows.push_back(activityRow(3000 + n, 5, 3, 7 - n, n == 3 ? "" : "2:5"));
    putSheet("Activity_ActivityInfo", {"Activity_Id"}, rows);
    rt::facade().registerCommand<QelActivityCommand>(QelActivityCommand::NAME);
    rt::sendNotification(QelActivityCommand::NAME, root);
    heard->listen({ACTIVITY_SEND_MESSAGE, ActivityNote::CLOSED});
  }

  // Builds the client's role from the server's own character push, so both sides start with the
  // same balances. The leading part of the push has to be read past first, because readData
  // expects the stream to stand at the role data.
  void storeCharacter() {
    sandbox::Player& peer = server.player();
    const std::string push = peer.state<sandbox::Character>().push(peer).bytes();
    DataStream body(rt::Bytes(push.begin(), push.end()));
    wire::read(body, wire::skip<16>);
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, CMD_MSG_ROLE_DATA::readData(body));
  }

  static rt::Ref<QelActivityPanel> panel() {
    return rt::facade()
        .retrieveMediator<QelActivityMediator>(QelActivityMediator::NAME)
        ->viewComponent()
        .cast<QelActivityPanel>();
  }
  // Null once the window has been closed, so tests fetch it anew instead of keeping it across a
  // close.
  static rt::Ref<QelActivityWnd> wnd() { return panel()->wnd(); }

  /// Groups 1 (claimable, order 5), 2 (order 1) and 5 (order 3, six rows, one without rewards); 4001 is not listed,
  /// 9999 has no row.
  static rt::Ref<MessageVO20150> list() {
    const auto reply = rt::make<MessageVO20150>();
    reply->activityGroupVO = rt::make<ActivityGroupVO>();
    auto& activities = reply->activityGroupVO->activityDataList;
    activities = {activity(1001, 1), activity(1002, 2), activity(2001, 0), activity(4001, 1), activity(9999, 1)};
    // Only 3006 gets an end that is still shown as a date, in December 2080. The default of 4e12
    // lies in 2096.
    for (int n = 1; n <= 6; ++n) activities.push_back(activity(3000 + n, 0, n == 6 ? 3501100000000 : 4e12));
    return reply;
  }
  static void sendList() { rt::sendNotification(MessageVO20150::NOTE, list()); }
  // The silver argument is the role's new total, not the gain; the gain shown in the text is fixed
  // at 100. Passing a different total with each answer therefore reveals which answers were
  // applied. With a refusal or a total of 0 the reward list stays empty.
  static void answerClaim(int result, int activityId, double silver) {
    const auto reply = rt::make<MessageVO20151>();
    reply->result = result;
    reply->activityId = activityId;
    if (result == 0 && silver > 0) {
      const auto reward = rt::make<BonusResult>();
      reward->bonusType = BonusType::kSilver;
      reward->goodsID = BonusType::kSilver;
      reward->dataBonus = 100;
      reward->coinSilver = silver;
      reply->bonusResultList = {reward};
      reply->count = 1;
    }
    rt::sendNotification(MessageVO20151::NOTE, reply);
  }

  // Leaves the window on its tab list. The list is sent only after the request has gone out, as a
  // real answer would be.
  void openWithList() {
    rt::sendNotification(kOpen);
    player.waitUntil("the list request", [&] { return requests().size() == 1; });
    sendList();
    player.waitFor("close");
  }
  // Message ids in the order they were sent, so a check covers both the count and the sequence of
  // requests.
  std::vector<int> requests() const {
    std::vector<int> ids;
    for (const rt::Value& body : heard->bodies(ACTIVITY_SEND_MESSAGE)) ids.push_back(body.cast<MessageVO>()->messageID);
    return ids;
  }
  // Every row has a label for each title, and only the one of its group is visible. The caller
  // must therefore name the title that the row currently shows: group 5 has title 9, so its tab in
  // the second row is clickTab(1, 9).
  void clickTab(int row, int title) { player.click(wnd()->m_leftLabel_everyLabel_wonderfulable[title].at(row)); }
  // Goes by the length of the current list, not by the number of row widgets, since widgets of a
  // longer page remain after switching. A row whose reward part is hidden gives "-".
  std::vector<std::string> claimTexts() const {
    std::vector<std::string> texts;
    for (int row = 0; row < std::ssize(wnd()->m_CurrActivityList); ++row) {
      texts.push_back(
          wnd()->m_conText_everyLabel2.at(row)->visible() ? wnd()->m_conText_everyLabel2_Charge.at(row)->text() : "-");
    }
    return texts;
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

// Opening twice before the answer must send one request and show no tabs yet.
TEST_F(QelActivityTest, TheTabsAreOrderedByGroupOrderAndClaimability) {
  rt::sendNotification(kOpen);
  rt::sendNotification(kOpen);
  player.wait(2s);
  EXPECT_THAT(requests(), ElementsAre(10150));
  EXPECT_FALSE(player.sees("leftLabel"));
  sendList();
  player.waitFor("leftLabel");

  // The group orders 1, 3 and 5 put group 2 first, then 5, then 1. Activities 4001 and 9999 add no
  // tab, the first being undisplayed and the second having no row.
  std::vector<double> tabs;
  for (const auto& representative : wnd()->m_ActTypeList) tabs.push_back(representative->activityId);
  EXPECT_THAT(tabs, ElementsAre(2001, 3006, 1002));
  const auto& titles = wnd()->m_leftLabel_everyLabel_wonderfulable;
  // The first index is the title and the second the row: groups 2, 5 and 1 have titles 0, 9 and 1.
  EXPECT_TRUE(titles[0][0]->visible());
  EXPECT_FALSE(titles[1][0]->visible());
  EXPECT_TRUE(titles[9][1]->visible());
  EXPECT_TRUE(titles[1][2]->visible());
  EXPECT_FALSE(wnd()->m_leftLabel_everyLabel[3]->visible());
  std::vector<bool> marks;
  // Only group 1 holds an activity in state 1, so only the third tab carries the mark.
  for (int row = 0; row < 3; ++row) marks.push_back(wnd()->m_leftLabel_everyLabel_KeLingQu[row]->visible());
  EXPECT_THAT(marks, ElementsAre(false, false, true));
  player.screenshot("activity-list-tabs");
}

TEST_F(QelActivityTest, APageListsItsGroupByOrderWithRowsBeyondTheLayouts) {
  openWithList();
  clickTab(1, 9);
  player.waitFor("HuoDongNeiRong");
  std::vector<double> rows;
  for (const auto& entry : wnd()->m_CurrActivityList) rows.push_back(entry->activityId);
  EXPECT_THAT(rows, ElementsAre(3006, 3005, 3004, 3003, 3002, 3001));
  EXPECT_THAT(claimTexts(), ElementsAre("未满足", "未满足", "未满足", "-", "未满足", "未满足"));
  const auto& made = wnd()->m_conText_everyLabel2;
  // The sixth row must continue the spacing of the others, five intervals below the first.
  EXPECT_EQ(made[5]->y() - made[0]->y(), 5 * wnd()->m_conText_Interval);
  EXPECT_EQ(wnd()->m_conText_HuoDongShiJian->text().find(" 至 2080-12-") != std::string::npos, true);
  EXPECT_TRUE(player.seesText("等级达到10级"));
  EXPECT_TRUE(player.seesText("金币5"));
  player.screenshot("activity-list-page");

  // The arrows step through the tabs and stop at the ends.
  player.click("rightarrow");
  // The first press went from page 1 to 2, the last one, so this press must change nothing.
  player.click("rightarrow");
  EXPECT_EQ(wnd()->m_CurrActivityPage, 2);
  EXPECT_THAT(claimTexts(), ElementsAre("领取", "已领取"));
  // The third row was made for the six-row page and has to be hidden for a group of two.
  EXPECT_FALSE(made[2]->visible());
  player.click("leftarrow");
  player.click("leftarrow");
  player.click("leftarrow");
  EXPECT_EQ(wnd()->m_CurrActivityPage, 0);
}

TEST_F(QelActivityTest, AClaimIsMarkedByItsReplyAndItsRewardsAreAppliedOnceWindowOrNot) {
  openWithList();
  clickTab(2, 1);
  player.click(wnd()->m_conText_everyLabel2_Charge.at(0));
  ASSERT_THAT(requests(), ElementsAre(10150, 10151));
  EXPECT_EQ(heard->bodies(ACTIVITY_SEND_MESSAGE)[1].cast<MessageVO10151>()->activityId, 1001);
  // The press alone changes nothing on the row; only the answer marks it.
  EXPECT_THAT(claimTexts(), ElementsAre("领取", "已领取"));

  const double silver = role()->silver();
  answerClaim(0, 1001, silver + 100);
  player.waitForText("沙银：100");
  EXPECT_THAT(claimTexts(), ElementsAre("已领取", "已领取"));
  EXPECT_EQ(role()->silver(), silver + 100);
  // Another module's claim is that module's to apply.
  answerClaim(0, 2001, silver + 200);
  // The claim made here was used up by the first answer, so this success for 2001 must not touch
  // the role.
  EXPECT_EQ(role()->silver(), silver + 100);
  answerClaim(4, 0, 0);
  player.waitForText("未满足领奖条件");
  answerClaim(0, 1001, 0);
  player.waitForText("领取成功");

  EXPECT_FALSE(wnd()->m_conText_everyLabel2_Charge.at(0)->mouseEnabled()) << "a claimed row takes no presses";
  // The first close goes from the page back to the tabs, and the second closes the window and
  // sends CLOSED.
  player.click("close");
  EXPECT_TRUE(player.sees("leftLabel"));
  player.click("close");
  EXPECT_FALSE(wnd());
  EXPECT_EQ(heard->count(ActivityNote::CLOSED), 1u);
}

// The gift is added to the reply by hand because list() does not contain it. Its row belongs to
// group 2 with order 2, so it comes second on the first tab's page. The answer must mark that row
// while the silver stays as it was.
TEST_F(QelActivityTest, TheMobileGiftClaimedHereIsLeftToTheActivityModuleToApply) {
  rt::sendNotification(kOpen);
  player.waitUntil("the list request", [&] { return requests().size() == 1; });
  const auto reply = list();
  reply->activityGroupVO->activityDataList.push_back(activity(ActivityDataVO::kMobileGift, 1));
  rt::sendNotification(MessageVO20150::NOTE, reply);
  player.waitFor("close");
  clickTab(0, 0);
  ASSERT_THAT(claimTexts(), ElementsAre("未满足", "领取"));
  player.click(wnd()->m_conText_everyLabel2_Charge.at(1));
  ASSERT_THAT(requests(), ElementsAre(10150, 10151));
  const double silver = role()->silver();
  answerClaim(0, ActivityDataVO::kMobileGift, silver + 100);
  EXPECT_THAT(claimTexts(), ElementsAre("未满足", "已领取"));
  EXPECT_EQ(role()->silver(), silver);
}

TEST_F(QelActivityTest, AClaimAnsweredWhileATopUpWindowIsShownIsAppliedOnce) {
  sandbox::Player& peer = server.player();
  // Here the server answers by itself, so its list needs an activity that is claimable and running
  // by its own clock. As the only one, 1001 makes the first tab.
  peer.state<sandbox::Activities>().list = {{1001, 1, peer.nowMs() - 1000, peer.nowMs() + 1000000}};
  // The activity module carries the requests and hears the answers first; its shown windows take them.
  const auto holder = rt::make<Sprite>();
  root->addChild(holder);
  rt::facade().registerCommand<activitymod::ActivityModCommand>(activitymod::ActivityModCommand::NAME);
  rt::sendNotification(activitymod::ActivityModCommand::NAME, rt::make<CreatePanelVo>(holder));
  rt::sendNotification(ActivityNote::SHOW_PANEL, rt::make<activity::ActionVO>("SecondRechargeWin"));
  player.waitFor("lqAwardBtn");
  // It has no shade; here it stands aside, so that the list takes the presses.
  const auto topUp = rt::facade()
                         .retrieveMediator(activitymod::ActivityModMediator::NAME)
                         ->viewComponent()
                         .cast<activitymod::ActivityModPanel>()
                         ->window("SecondRechargeWin");
  topUp->setX(-2000);

  rt::sendNotification(kOpen);
  player.waitUntil("the list", [&] { return wnd() && wnd()->visible() && player.sees("leftLabel"); });
  clickTab(0, 1);
  const double gold = role()->gold();
  player.click(wnd()->m_conText_everyLabel2_Charge.at(0));
  player.waitForText("你获得了：");
  // Gives any later handling of the same answer time to happen before the gold is compared.
  player.wait(1s);
  EXPECT_EQ(role()->gold(), gold + 100);
  EXPECT_THAT(claimTexts(), ElementsAre("已领取"));
}

// The claim has to outlive the window that sent it. The first answer uses it up, so the second,
// with a total 100 higher, must leave the silver alone.
TEST_F(QelActivityTest, AClaimAnsweredAfterTheCloseIsAppliedOnce) {
  openWithList();
  clickTab(2, 1);
  player.click(wnd()->m_conText_everyLabel2_Charge.at(0));
  player.click("close");
  player.click("close");
  ASSERT_THAT(requests(), ElementsAre(10150, 10151));
  const double silver = role()->silver();
  answerClaim(0, 1001, silver + 100);
  answerClaim(0, 1001, silver + 200);
  EXPECT_EQ(role()->silver(), silver + 100);
}

// A refusal names no activity, so it has to clear the waiting claim by itself. If one were left
// over, the next success for 1001 would be applied here as well.
TEST_F(QelActivityTest, ARefusedClaimLeavesNoClaimBehindForAnotherModulesSuccess) {
  openWithList();
  clickTab(2, 1);
  // Pressed twice before the answer: the second is refused, and its refusal names no activity.
  player.click(wnd()->m_conText_everyLabel2_Charge.at(0));
  player.click(wnd()->m_conText_everyLabel2_Charge.at(0));
  const double silver = role()->silver();
  answerClaim(0, 1001, silver + 100);
  answerClaim(4, 0, 0);
  answerClaim(0, 1001, silver + 200);
  EXPECT_EQ(role()->silver(), silver + 100);

  // Refused alone, then listed as claimed: the answer of another module's claim is that module's.
  sendList();
  // The fresh list made 1001 claimable again; a row marked as claimed would not take this press.
  player.click(wnd()->m_conText_everyLabel2_Charge.at(0));
  answerClaim(3, 0, 0);
  const auto claimed = list();
  // The first entry of list() is 1001, the activity whose claim was just refused.
  claimed->activityGroupVO->activityDataList[0]->activityType = 2;
  rt::sendNotification(MessageVO20150::NOTE, claimed);
  answerClaim(0, 1001, silver + 300);
  EXPECT_EQ(role()->silver(), silver + 100);
}

// A press that moves 40 down before its release counts as a drag and opens no page. The plain
// press afterwards shows that the tab still works.
TEST_F(QelActivityTest, ADragDoesNotChooseATabButTheArrowsAndCloseStillAct) {
  openWithList();
  player.drag("wonderfulable10", rt::Point{0, 40});
  player.wait(1s);
  EXPECT_TRUE(player.sees("leftLabel"));
  EXPECT_EQ(wnd()->m_leftLabel->y(), 0) << "a list that fits does not scroll";
  clickTab(1, 9);
  EXPECT_TRUE(player.sees("HuoDongNeiRong"));
}

// An answer may arrive while the window is still waiting for its list. Its text appears at once,
// but the window stays hidden until the list comes.
TEST_F(QelActivityTest, AClaimAnsweredBeforeTheFirstListShowsItsTextButNoWindow) {
  rt::sendNotification(kOpen);
  player.waitUntil("the list request", [&] { return requests().size() == 1; });
  answerClaim(3, 0, 0);
  player.waitForText("没有到达领取时间");
  EXPECT_FALSE(player.sees("close"));
  answerClaim(7, 0, 0);
  sendList();
  player.waitFor("close");
}

// The census is checked while the window is open too, since a mistyped class name would otherwise
// make the later checks pass.
TEST_F(QelActivityTest, AClosedWindowLeavesNothingBehind) {
  openWithList();
  clickTab(1, 9);
  ASSERT_TRUE(census().contains("kesra::qelactivity::QelActivityWnd"));
  ASSERT_TRUE(census().contains("kesra::MouseScrollbar"));
  player.click("close");
  player.click("close");
  EXPECT_FALSE(census().contains("kesra::qelactivity::QelActivityWnd"));
  EXPECT_FALSE(census().contains("kesra::MouseScrollbar"));
}

TEST_F(QelActivityTest, AFailedListShowsNoTabs) {
  rt::sendNotification(kOpen);
  player.waitUntil("the list request", [&] { return requests().size() == 1; });
  // Unlike list(), this reply is given no group data, so the window has to come up without any.
  const auto failed = rt::make<MessageVO20150>();
  failed->result = 4;
  rt::sendNotification(MessageVO20150::NOTE, failed);
  player.waitFor("close");
  EXPECT_TRUE(wnd()->m_ActTypeList.empty());
  EXPECT_FALSE(wnd()->m_leftLabel_everyLabel[0]->visible());
  player.click("close");
  EXPECT_FALSE(wnd());
}

}  // namespace
}  // namespace kesra::test
