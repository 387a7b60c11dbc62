/*
 * Drives the task window through a simulated player and checks its list, its claim button and the
 * requests it makes. The panel's three callbacks write to one list of strings, so the order of
 * requests can be compared as well as their content. A test builds the window first, which already
 * asks for the list, and then hands that list over with refreshData as a reply would. Tests that
 * care about later requests clear the record in between.
 */
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "modules/task/model/TaskEvent.h"
#include "modules/task/view/TaskPannel.h"
#include "modules/task/view/TaskWin.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

using namespace task;

/// The task window alone, on the sandbox's layout and task table; its requests are written down as "code:value".
class TaskWindow : public ContentTest {
 protected:
  TaskWindow() {
    loadContent(Scenario::MouseVeteran);
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>(), true);
    root->addChild(panel);
    // The leading number tells the callbacks apart: 4 asks for a list by type, 5 acknowledges a
    // task and 6 claims one.
    panel->preset10057({this, [this](int type) { asked.push_back("4:" + std::to_string(type)); }});
    panel->preset10075({this, [this](int id) { asked.push_back("5:" + std::to_string(id)); }});
    panel->preset10058({this, [this](int id) { asked.push_back("6:" + std::to_string(id)); }});
  }

  // State 4 is a task whose reward can be claimed, and hasRead 1 marks one that is acknowledged
  // when the window closes.
  static rt::Ref<TaskListVO> task(int id, int state, int hasRead = 0) {
    return rt::make<TaskListVO>(XMLHelper::getMissionVo(id), state, std::vector<CharacterMissionItemVO>{}, hasRead);
  }

  void build() {
    panel->taskWin()->requestLayout(TaskWin::kLayout);
    // The layout arrives later, so widgets can be looked up only after this wait.
    player.waitUntil("the window", [this] { return panel->hasInit(); });
  }

  rt::Ref<TaskWin> window() { return panel->taskWin(); }
  rt::Ref<Button> claim() { return window()->widget<Button>("anniu.lqjl"); }

  const rt::Ref<TaskPannel> panel = rt::make<TaskPannel>();
  std::vector<std::string> asked;
};

TEST_F(TaskWindow, OpenedBeforeItsListItWaitsInvisibleAndShowsWithTheList) {
  build();
  EXPECT_TRUE(window()->isOpen());
  EXPECT_FALSE(window()->visible());
  EXPECT_THAT(asked, testing::ElementsAre("4:1"));
  EXPECT_THAT(role()->displayList->keys(), testing::ElementsAre("0301", "0302", "0303", "0304"));

  window()->refreshData({task(1003, 1), task(1002, 3), task(1001, 4)});
  EXPECT_TRUE(window()->visible());
  EXPECT_TRUE(claim()->disabled());                  // for a moment
  EXPECT_EQ(player.textOf("rwmcwz"), "初入椰影岛");  // the claimable one first, and chosen
  player.wait(40ms);
  EXPECT_FALSE(claim()->disabled());
  ASSERT_EQ(role()->mssionVOlist()->size(), 3u);
  // The list arrived as 1003, 1002, 1001 with states 1, 3, 4 and is kept with the highest state
  // first.
  EXPECT_EQ(role()->mssionVOlist()->at(2).mssionID, 1003);
}

TEST_F(TaskWindow, ARememberedTaskBringsItsListAndAClaimClosesAcknowledgingTheNewOnes) {
  // Has to come before build(), so that the opening window already knows which task to choose.
  panel->preseTaskListVO(task(2003, 4, 1));
  build();
  window()->refreshData({task(1001, 4), task(2001, 3, 1), task(2003, 4, 1), task(2002, 2, 1)});
  EXPECT_EQ(window()->shownType(), kBranchMission);
  EXPECT_EQ(player.textOf("rwmcwz"), "翻开航海日志");
  player.wait(40ms);
  asked.clear();
  player.click("lqjl");
  // The claim goes out first, then the acknowledgements in list order: states 4, 3, 2 give 2003,
  // 2001, 2002. Task 1001 was given hasRead 0 and is left out.
  EXPECT_THAT(asked, testing::ElementsAre("6:2003", "5:2003", "5:2001", "5:2002"));
  EXPECT_FALSE(window()->isOpen());
  EXPECT_FALSE(window()->visible());
  EXPECT_TRUE(role()->displayList->keys().empty());  // the anchors go with the window

  // The next opening shows the branch tasks still, and asks again; closing by the toggle asks once more.
  asked.clear();
  panel->showLogic();
  window()->showLogic(nullptr);
  // No new list has come since, so the same three tasks are still marked and are acknowledged
  // again.
  EXPECT_THAT(asked, testing::ElementsAre("4:1", "5:2003", "5:2001", "5:2002", "4:1"));
}

TEST_F(TaskWindow, AHeaderSwitchesTheListWithoutARequest) {
  build();
  window()->refreshData({task(1001, 4), task(2001, 3)});
  asked.clear();
  player.click("zhixian");
  EXPECT_EQ(window()->shownType(), kBranchMission);
  EXPECT_EQ(player.textOf("rwmcwz"), "酒馆的传闻");
  // Task 2001 is in state 3, not yet claimable.
  EXPECT_TRUE(claim()->disabled());
  player.click("zhuxian");
  EXPECT_EQ(window()->shownType(), kMainMission);
  EXPECT_TRUE(asked.empty());
}

TEST_F(TaskWindow, TogglesAndButtonsShowTheHandButRwts) {
  build();
  window()->refreshData({task(1001, 4)});
  player.hover("zhuxian");
  EXPECT_TRUE(window()->widget<ToggleButton>("left.liebiao.main.zhuxian")->buttonMode());
  player.hover("lqjl");
  EXPECT_TRUE(claim()->buttonMode() && claim()->useHandCursor());
  // The same button is renamed, so its name alone makes the difference. Hovering over close first
  // takes the pointer away and makes the next hover a new one.
  claim()->setName("rwts");
  player.hover("close");
  player.hover("rwts");
  EXPECT_FALSE(claim()->useHandCursor());
}

}  // namespace
}  // namespace kesra::test
