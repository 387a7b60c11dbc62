/*
 * Drives the mission guide and the small tracker card on the sandbox's layout, reading and
 * clicking the widgets that a player would use. The fixture hands the guide one current mission
 * with its state; helpers turn the drawn rows and the claim button into short strings, and claim
 * events gather in a list. The guide gets no state for the other missions, so what their rows show
 * has to follow from their place in the chain. The tracker tests build a card of their own, and
 * the last one also changes the screen held by the shared menu manager.
 */
#include <map>
#include <string>
#include <vector>

#include "data/model/ModelLocator.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "modules/task/model/TaskListVO.h"
#include "modules/timedevent/model/TimedEventNote.h"
#include "modules/warcraft/model/WarcraftEvent.h"
#include "modules/warcraft/view/WarcraftSmallWin.h"
#include "modules/warcraft/view/WarcraftWin.h"
#include "support/driver/ContentTest.h"
#include "ui/list/ListPanel.h"
#include "ui/list/ListPanelItem.h"
#include "ui/utils/MenuManageVO.h"

namespace kesra::test {
namespace {

using namespace warcraft;

/// The sandbox's chain holds the eight missions 5901 to 5907 and 6001.
constexpr int kFourth = 5904, kSeventh = 5907;

/// The guide alone, on the sandbox's layout and chain.
class MissionChain : public ContentTest {
 protected:
  // The window already exists when this body runs, as its member initialiser makes it. Its widgets
  // come with the layout, so the wait for dic has to end before a test calls show or a helper that
  // looks one up.
  MissionChain() {
    loadContent();
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>(), true);
    root->addChild(guide);
    guide->requestLayout(WarcraftWin::kLayout);
    player.waitUntil("the guide", [this] { return bool(guide->dic); });
    guide->on(WarcraftEvent::WARCRAFT_EVENT,
              {this, [this](WarcraftEvent& event) {
                 claims.push_back(std::to_string(event.missionID) + " " + event.awardStr);
               }});
  }

  // Sends a list with the current mission as its one entry, in a state given by the task
  // constants.
  void show(int current, int state) {
    guide->showModel({rt::make<task::TaskListVO>(XMLHelper::getMissionVo(current), state,
                                                 std::vector<CharacterMissionItemVO>{}, 0)});
  }

  /// The rows drawn: their mission, and the state in the title with " stamp" when the row shows its stamp.
  std::map<int, std::string> rowsDrawn() const {
    std::map<int, std::string> rows;
    for (const auto& cell : list()->getAllItem()) {
      // A cell without a ui, or whose ui hangs on no parent, is not on display and stays out of
      // the map.
      if (!cell->ui() || !cell->ui()->parent()) continue;
      const int id = rt::toInt(cell->getData()["Mission_Id"]);
      const std::string title = cell->part<TextField>("text")->text();
      // Keeps the title from its first bracket on, so the mission's name drops out. A title
      // without a bracket would make substr throw, which fails the test.
      rows[id] = title.substr(title.find('(')) + (cell->part("wancheng")->visible() ? " stamp" : "");
    }
    return rows;
  }

  // Clicks the first drawn cell of the mission. FAIL ends this helper but not the test that called
  // it, so the checks after a missed pick still run on the old choice.
  void pick(int mission) {
    for (const auto& cell : list()->getAllItem()) {
      if (cell->ui() && rt::toInt(cell->getData()["Mission_Id"]) == mission) return player.click(cell->ui());
    }
    FAIL() << mission << " is not drawn";
  }

  /// The claim button, as "on" or "off" and its text.
  std::string claimButton() const {
    const auto claim = guide->widget<Button>("Bouns.Receivedbtn");
    return std::string(claim->disabled() ? "off " : "on ") + claim->text();
  }

  // Looks through the direct children of the area, not deeper. It throws instead of returning null
  // because the callers use the result unchecked.
  rt::Ref<ListPanel> list() const {
    const auto area = guide->widget<rt::Container>("labenButten");
    for (int i = 0; i < area->numChildren(); ++i) {
      if (const auto found = area->getChildAt(i).as<ListPanel>()) return found;
    }
    throw rt::Error("the guide has no list");
  }

  const rt::Ref<WarcraftWin> guide = rt::make<WarcraftWin>();
  // One entry per claim event: the mission's ID, a space and the award string.
  std::vector<std::string> claims;
};

TEST_F(MissionChain, TheRowsBeforeTheCurrentOneAreClaimedAndTheRestStillToDo) {
  const std::string claimed = "(已领取) stamp", done = "(已完成)", toDo = "(未完成)";
  show(kFourth, task::kClaimable);
  EXPECT_EQ(rowsDrawn(), (std::map<int, std::string>{{5901, claimed},
                                                     {5902, claimed},
                                                     {5903, claimed},
                                                     {5904, done},
                                                     {5905, toDo},
                                                     {5906, toDo},
                                                     {5907, toDo},
                                                     {6001, toDo}}));
  // No row was picked: showing the model is enough to make the button speak for the current
  // mission.
  EXPECT_EQ(claimButton(), "on 领取奖励");
  player.click(guide->widget("Bouns.Receivedbtn"));
  EXPECT_THAT(claims, testing::ElementsAre("5904 " + XMLHelper::getMissionVo(kFourth)->Mission_FixBonus));

  // The current mission moves on, so 5906 turns from to do into claimed, while 5907 itself is
  // still to do because its state is in progress.
  show(kSeventh, task::kInProgress);
  const auto rows = rowsDrawn();
  EXPECT_EQ(rows.at(5906), claimed);
  EXPECT_EQ(rows.at(5907), toDo);
  EXPECT_EQ(rows.at(6001), toDo);
}

TEST_F(MissionChain, TheClaimButtonFollowsTheChosenMissionAndTheCurrentOnesState) {
  // For the current mission, 5907, the state decides: in progress is off, claimable is on, claimed
  // is off with the other text. Any other row keeps the button off although the current mission is
  // claimable: 5905 lies before it and reads as claimed, 6001 lies after it and keeps the claim
  // text.
  const struct {
    int state, picked;
    std::string button;
  } cases[] = {
      {task::kInProgress, kSeventh, "off 领取奖励"}, {task::kClaimable, kSeventh, "on 领取奖励"},
      {task::kClaimed, kSeventh, "off 已领取"},      {task::kClaimable, 5905, "off 已领取"},
      {task::kClaimable, 6001, "off 领取奖励"},
  };
  for (const auto& each : cases) {
    show(kSeventh, each.state);
    pick(each.picked);
    EXPECT_EQ(claimButton(), each.button) << each.state << " " << each.picked;
  }
}

TEST_F(MissionChain, AnEmptyListMarksTheCurrentMissionClaimed) {
  show(kSeventh, task::kClaimable);
  // The empty list names no mission, so the guide falls back on the one from the call before and
  // turns its state from claimable to claimed. Without that first call there would be nothing to
  // mark.
  guide->showModel({});
  EXPECT_EQ(rowsDrawn().at(kSeventh), "(已领取) stamp");
  EXPECT_EQ(claimButton(), "off 已领取");
  EXPECT_EQ(guide->currentWarcraftData->state, task::kClaimed);
}

/// The tracker's tip keeps to the place that the layout gives its field, also once the layout is built again and
/// stands a new field elsewhere, as a layout of another screen does.
TEST_F(MissionChain, TheTrackersTipFollowsTheFieldOfALayoutBuiltAgain) {
  const auto tracker = rt::make<WarcraftSmallWin>();
  root->addChild(tracker);
  const auto build = [&] {
    tracker->requestLayout(WarcraftSmallWin::kLayout);
    player.waitUntil("the tracker", [&] { return bool(tracker->dic); });
  };
  const task::TaskList weapon{rt::make<task::TaskListVO>(XMLHelper::getMissionVo(5903), task::kInProgress,
                                                         std::vector<CharacterMissionItemVO>{}, 0)};
  build();
  tracker->showModel(weapon);
  const auto first = tracker->widget<TextField>("RightBtnicon.wenbens");
  ASSERT_GE(first->numLines(), 1);

  // Had dic outlived the disposal, the wait inside build would end at once and the lookup could
  // find the old field. The assertion on the two fields rules that out.
  tracker->dispose();
  build();
  const auto field = tracker->widget<TextField>("RightBtnicon.wenbens");
  ASSERT_NE(field, first);
  // The new place is kept in a copy, because showModel may move and resize the field itself. A
  // field at 100 with a width of 50 gets the area from 107 to 187.
  const rt::Rect area{field->x() + 7, field->y(), field->width() + 30, field->height()};
  field->setX(area.x);
  field->setWidth(area.width);
  tracker->showModel(weapon);
  // The tip may be narrower than its area but must not stick out on either side, and the gaps left
  // and right of it may differ by one pixel at most.
  EXPECT_GE(field->x(), area.x);
  EXPECT_LE(field->x() + field->width(), area.right()) << "from " << field->x();
  // Centred in it.
  EXPECT_NEAR(field->x() - area.x, area.right() - field->x() - field->width(), 1);
}

// The card would cover the figures of the arena, the chart's compass, the events' scenes and the wars' battles at the
// screen's edge: a chain that comes while the main screen stands on one of them leaves it away, and the town and a
// stage show it.
TEST_F(MissionChain, TheTrackerStaysAwayFromTheScreensItWouldCover) {
  const auto tracker = rt::make<WarcraftSmallWin>();
  root->addChild(tracker);
  tracker->requestLayout(WarcraftSmallWin::kLayout);
  player.waitUntil("the tracker", [&] { return bool(tracker->dic); });
  const task::TaskList weapon{rt::make<task::TaskListVO>(XMLHelper::getMissionVo(5903), task::kInProgress,
                                                         std::vector<CharacterMissionItemVO>{}, 0)};
  const auto screens = MainMenuManage::getInstance();
  // The callback ignores what it is given: the cases need the manager to know the current screen,
  // not a screen to open.
  screens->setCallback([](std::string_view, rt::Value, std::string_view) {});
  const struct {
    int screen;
    const char* name;
    bool shown;
  } cases[] = {
      {MenuType::kTown, "the town", true},
      {MenuType::kStage, "a stage", true},
      {MenuType::kTavern, "the tavern", true},
      {MenuType::kArena, "the arena", false},
      {MenuType::kWorldMap, "the chart", false},
      {MenuType::kIdleFighting, "the idle fights", false},
      {MenuType::kFactionWarFight, "a war's battle", false},
      {timedevent::EventScreen::kBoss, "the world boss's scene", false},
      {timedevent::EventScreen::kFight, "an event's fight", false},
  };
  for (const auto& c : cases) {
    screens->menuManage(c.screen);
    // Starts from the opposite of the expected result, so a showModel that left the visibility
    // alone would fail in each case.
    tracker->setVisible(!c.shown);
    tracker->showModel(weapon);
    EXPECT_EQ(tracker->visible(), c.shown) << c.name;
  }
  // The manager is shared, so the town is put back and the last case's fight does not stay the
  // current screen.
  screens->menuManage(MenuType::kTown);
}

}  // namespace
}  // namespace kesra::test
