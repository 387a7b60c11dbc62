/*
 * Takes the activity list from login to claim against a sandbox server and compares what the
 * window shows with what the server received and holds. The server's list is set first; then the
 * player logs in, waits for the list and opens a tab by its row. Rows come from the client's
 * sorting, which changes after a claim, so a row number holds for one state of the list. The list
 * and the page behind a tab are closed one at a time.
 */
#include <algorithm>

#include "data/model/activity/ActivityMessages.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "modules/qelactivity/view/component/QelActivityPanel.h"
#include "modules/qelactivity/view/component/QelActivityWnd.h"
#include "modules/qelactivity/view/mediators/QelActivityMediator.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Activities.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/driver/Journey.h"

namespace kesra::test {
namespace {

using qelactivity::QelActivityWnd;
using testing::ElementsAre;

constexpr int kActivityList = 10150, kActivityClaim = 10151;
// Titles by their place among the fifteen.
constexpr int kVoyageTitle = 1, kGuildTitle = 8;

class ActivityListJourney : public Journey {
 protected:
  /// Ten groups with a tab; the voyage (201, 202) and the guild (208) have something to claim.
  ActivityListJourney() {
    server.prepare([](sandbox::Player& peer) {
      auto& list = peer.state<sandbox::Activities>().list;
      // From a day ago until six days from now, so the whole list is running.
      const std::int64_t start = peer.nowMs() - 86'400'000, end = start + 7 * 86'400'000;
      list.clear();
      // The type is spelled out because nested braces alone have none to loop over. State 0 shows
      // as unmet and 1 as claimable; 201 and 202 share a group, so eleven entries give ten tabs.
      for (const auto& [id, state] : std::initializer_list<std::pair<int, int>>{{201, 0},
                                                                                {202, 1},
                                                                                {203, 0},
                                                                                {206, 0},
                                                                                {207, 0},
                                                                                {208, 1},
                                                                                {209, 2},
                                                                                {210, 0},
                                                                                {211, 0},
                                                                                {212, 0},
                                                                                {213, 0}}) {
        list.push_back({id, state, start, end});
      }
    });
  }

  // Looked up on every call and empty once the list is closed, so ask again after a close instead
  // of keeping the result.
  static rt::Ref<QelActivityWnd> window() {
    return rt::facade()
        .retrieveMediator(qelactivity::QelActivityMediator::NAME)
        ->viewComponent()
        .cast<qelactivity::QelActivityPanel>()
        ->wnd();
  }
  // Each row has a label for every title, of which one is visible, so the click needs the title
  // that belongs to the row's group.
  void openTab(int row, int title) { player.click(window()->m_leftLabel_everyLabel_wonderfulable[title].at(row)); }
  double serverGold() { return server.player().state<sandbox::Character>().gold; }
};

TEST_F(ActivityListJourney, TheLoginOpensTheListWhoseTabsLeadToClaims) {
  const auto heard = rt::make<Overheard>();
  heard->listen(ActivityNote::CLOSED);
  // Set before logIn so that the list stays open afterwards; the test that leaves it unset opens
  // the list by its button.
  player.keepActivities = true;
  player.logIn(Scenario::Veteran);
  player.waitFor("leftLabel");
  EXPECT_THAT(server.received(kActivityList), Words(0, 0, 0));
  std::vector<double> tabs;
  for (const auto& representative : window()->m_ActTypeList) tabs.push_back(representative->activityId);
  // Claimable groups move up past unclaimable ones, and every group past those of a larger tab order.
  EXPECT_THAT(tabs, ElementsAre(203, 206, 202, 208, 207, 209, 210, 211, 212, 213));
  player.screenshot("activity-list");

  // Row 2 is 202: the claimable activity stands for its group in place of 201.
  openTab(2, kVoyageTitle);
  player.waitForText("角色等级达到90级");
  EXPECT_EQ(window()->m_conText_everyLabel2_Charge.at(0)->text(), "未满足");
  EXPECT_EQ(window()->m_conText_everyLabel2_Charge.at(1)->text(), "领取");
  // The page's time caption stands clear below its group's title.
  const auto title = *std::ranges::find_if(window()->m_conText_everyLabel_wonderfulable,
                                           [](const auto& tab) { return tab->visible(); });
  EXPECT_GE(window()->m_conText_HDTime->getBounds(rt::stage()).y, title->getBounds(rt::stage()).bottom() + 2);
  player.screenshot("activity-list-voyage");
  player.click(window()->m_conText_everyLabel2_Charge.at(1));
  // The third word is the claimed activity.
  EXPECT_THAT(server.received(kActivityClaim), Words(0, 0, 202, 0));
  // With nothing left to claim, the voyage falls behind the guild; the page keeps its place in the order.
  player.waitUntil("the claim", [&] { return window()->m_CurrActivityList.at(0)->activityId == 206; });
  player.wait(300ms);
  player.screenshot("activity-list-claimed");
  EXPECT_EQ(role()->gold(), serverGold());
  player.click("close");
  // Its tab lies below the fold: the list is dragged up, glides on and stops.
  player.dragFrom({625, 400}, {625, 200});
  player.wait(1s);
  // The drag covers 200 pixels, so what goes beyond that comes from the glide.
  EXPECT_LT(window()->m_leftLabel->y(), -200);
  player.screenshot("activity-list-scrolled");
  // The voyage now sits in row 3, where the guild was before the claim.
  openTab(3, kVoyageTitle);
  EXPECT_EQ(window()->m_conText_everyLabel2_Charge.at(1)->text(), "已领取");

  // This close takes away the page alone, so the list is still seen and CLOSED has not been sent;
  // the next one closes the list.
  player.click("close");
  EXPECT_TRUE(player.sees("leftLabel"));
  EXPECT_EQ(heard->count(ActivityNote::CLOSED), 0u);
  player.click("close");
  player.waitUntilGone("leftLabel");
  EXPECT_EQ(heard->count(ActivityNote::CLOSED), 1u);
}

TEST_F(ActivityListJourney, EveryTabOfTheWorldShowsOneTitle) {
  // Replaces the fixture's short list with the one a new Activities makes for this player.
  server.prepare(
      [](sandbox::Player& peer) { peer.state<sandbox::Activities>().list = sandbox::Activities(peer).list; });
  player.keepActivities = true;
  player.logIn(Scenario::Veteran);
  player.waitFor("leftLabel");
  const auto& titles = window()->m_leftLabel_everyLabel_wonderfulable;
  for (std::size_t row = 0; row < window()->m_ActTypeList.size(); ++row) {
    const auto shown = std::ranges::count_if(titles, [&](const auto& column) { return column.at(row)->visible(); });
    EXPECT_EQ(shown, 1) << "the tab of " << window()->m_ActTypeList[row]->activityId;
  }
}

TEST_F(ActivityListJourney, AClaimAnsweredAfterTheCloseIsAppliedOnce) {
  player.logIn(Scenario::Veteran);
  player.click("activity");
  player.waitFor("leftLabel");
  openTab(3, kGuildTitle);
  player.waitForText("加入一个公会");
  const double gold = role()->gold();
  // The list closes in the very turn of the claim, before its answer can come.
  player.press("Charge");
  // The release finishes the click and so sends the claim at once; the notification then closes
  // the window while the answer is still due.
  rt::stage()->pointerRelease(rt::stage()->pointerPosition());
  rt::sendNotification("CloseQelActivityWnd");
  player.wait(1s);
  EXPECT_EQ(server.countReceived(kActivityClaim), 1);
  EXPECT_FALSE(window());
  // One reward of 100 reaches the role although the window is gone; an answer applied twice would
  // add 200.
  EXPECT_EQ(role()->gold(), gold + 100);
  EXPECT_EQ(role()->gold(), serverGold());
}

TEST_F(ActivityListJourney, AYoungCaptainWithoutARechargeHasMetNoGoalAboveHim) {
  server.prepare([](sandbox::Player& peer) {
    auto& character = peer.state<sandbox::Character>();
    character.level = 3;
    character.vipPoints = 0;
    // Built after the level and the points are set, so that it is made from the changed captain.
    peer.state<sandbox::Activities>().list = sandbox::Activities(peer).list;
  });
  player.keepActivities = true;
  player.logIn(Scenario::Veteran);
  player.waitFor("leftLabel");
  // The tab of a group, by any of its activities, wherever the list has sorted it.
  const auto openGroupOf = [&](std::initializer_list<double> activities) {
    const auto& groups = window()->m_ActTypeList;
    const auto row = std::ranges::find_if(
        groups, [&](const auto& group) { return std::ranges::count(activities, group->activityId) > 0; });
    // ASSERT_NE needs a function without a result, and on failure it leaves this lambda, not the
    // test; the loop below is then not reached with a row past the end.
    ASSERT_NE(row, groups.end()) << *activities.begin();
    for (const auto& column : window()->m_leftLabel_everyLabel_wonderfulable) {
      // Titles and groups share their order, so the group's index finds the label in each column.
      const auto& title = column.at(row - groups.begin());
      if (title->visible()) return player.click(title);
    }
  };
  openGroupOf({201, 202});
  player.waitForText("累计充值100金币");
  EXPECT_EQ(window()->m_conText_everyLabel2_Charge.at(1)->text(), "未满足") << "no gold recharged";
  player.click("close");
  openGroupOf({203});
  player.waitForText("角色等级达到30级");
  EXPECT_EQ(window()->m_conText_everyLabel2_Charge.at(0)->text(), "未满足") << "a captain of level 3";
}

}  // namespace
}  // namespace kesra::test
