#include <fmt/format.h>

#include <algorithm>

#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MssionVO.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "modules/scene/model/SceneMapMessages.h"
#include "modules/task/view/TaskItemAcc.h"
#include "modules/task/view/TaskListItem.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Tasks.h"
#include "sandbox/server/features/WorldMap.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/RectangleUtil.h"

namespace kesra::test {
namespace {

constexpr int kTaskList = 10057, kTaskClaim = 10058, kAcknowledge = 10075, kLatestStage = 10291;
constexpr int kEntry = -1;
constexpr int kRouteStage = 200102, kRouteChapter = 2001, kBarmaidNpc = 10101;
/// The veteran stands before it.
constexpr int kVeteransNewestStage = 200402;

class TaskJourney : public BothBuildsJourney {
 protected:
  void enterTown(rt::Size screen = {1250, 650}) {
    player.logIn(GetParam(), screen);
    player.waitForRequest(kTaskList);
    heard->listen({scene::SceneMapNote::AUTOMATIC_SEARCH, MainType::SHOW});
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();

  /// Clicks the part of a text that shows `part`.
  void clickLink(std::string_view fieldKey, std::string_view part) {
    const auto field = player.waitFor(fieldKey).cast<TextField>();
    const int at = rt::text::indexOf(field->text(), part);
    ASSERT_GE(at, 0) << field->text();
    const auto box = field->getCharBoundaries(at + 1);
    ASSERT_TRUE(box);
    player.clickAt(field->localToGlobal({box->x + box->width / 2, box->y + box->height / 2}));
  }

  /// Where a round button's word stands on the stage: the middle half of the band of the picture beside its disc,
  /// on the side away from the disc's widest row.
  static rt::Rect wordOfMedal(const rt::Ref<rt::Node>& button) {
    rt::Ref<Image> picture;
    for (const auto& shown : search::shownFrom(button)) {
      if (!picture) picture = shown.as<Image>();
    }
    if (!picture) return button->globalBounds();
    const auto pixels = picture->texture()->bitmapData();
    // The rows of the disc's full width, whose middle is the disc's.
    int widest = 0, firstWidest = 0, lastWidest = 0;
    for (int y = 0; y < pixels->height(); ++y) {
      int drawn = 0;
      for (int x = 0; x < pixels->width(); ++x) drawn += (pixels->getPixel32(x, y) >> 24) > 128;
      if (drawn > widest) widest = drawn, firstWidest = y;
      if (drawn == widest) lastWidest = y;
    }
    const int widestRow = (firstWidest + lastWidest) / 2;
    const rt::Rect box = picture->globalBounds();
    const double band = box.height * 0.3;
    const bool below = widestRow < pixels->height() / 2;
    return {box.x + box.width / 4, below ? box.bottom() - band : box.y, box.width / 2, band};
  }

  /// Where the picture's pixels that are not wholly transparent stand on the stage.
  static rt::Rect drawnBox(const rt::Ref<Image>& image) {
    const auto pixels = image->texture()->bitmapData();
    const rt::PixelBox box = pixels->visibleBox();
    const rt::Point from = image->localToGlobal(
        rt::Point{box.left * image->width() / pixels->width(), box.top * image->height() / pixels->height()});
    const rt::Point to = image->localToGlobal(
        rt::Point{box.right * image->width() / pixels->width(), box.bottom * image->height() / pixels->height()});
    return {from.x, from.y, to.x - from.x, to.y - from.y};
  }

  /// How tall the first letter of the first text shown under that node stands on the stage.
  static double lettersOf(const rt::Ref<rt::Node>& node) {
    for (const auto& shown : search::shownFrom(node)) {
      const auto box = shown.as<rt::TextBox>();
      if (!box || rt::text::trimmed(box->text()).empty() || box->height() <= 0) continue;
      const double scale = box->getBounds(rt::stage()).height / box->height();
      return box->getTextFormat(0, 1).size.value_or(0) * scale;
    }
    return 0;
  }

  /// The requests of that id since the login, as words.
  std::vector<std::vector<std::int64_t>> sent(int id) const {
    std::vector<std::vector<std::int64_t>> bodies;
    for (const auto& request : server.requests()) {
      if (request.id == id) bodies.push_back(request.body.words());
    }
    return bodies;
  }

  void openTasks() {
    player.click("renWuTask");
    player.waitFor("lqjl", 5s);
  }
};

TEST_P(TaskJourney, TheTracerPutsTheFinishedTasksFirst) {
  enterTown();
  EXPECT_THAT(server.received(kTaskList), Words(0, 0, 5));
  player.wait(1s);
  if (isTouch()) {
    EXPECT_FALSE(player.sees("taskone"));
    EXPECT_TRUE(player.sees("nextTaskButton"));
  } else {
    // Finished lines first, each group by the kind of task.
    const auto top = [this](std::string_view task) { return player.waitFor(task)->globalBounds().y; };
    EXPECT_LT(top("1001"), top("2003"));
    EXPECT_LT(top("2003"), top("1002"));
    EXPECT_LT(top("1002"), top("2001"));
    EXPECT_LT(top("2001"), top("3001"));
    EXPECT_EQ(player.textOf("1001"), "初入椰影岛(已完成)");
    EXPECT_EQ(player.textOf("1002"), "赤钳蟹之患\n在礁石滩击败赤钳蟹 (1/3)");
    EXPECT_FALSE(player.sees("6001"));  // the mission chain stays out
    EXPECT_FALSE(player.sees("2002"));  // not taken yet
  }
  // The tracer's states are what the tutorial tests.
  // The veteran's eight tasks and the four daily cards beside the drill.
  ASSERT_EQ(role()->mssionVOlist()->size(), 11u);
  EXPECT_EQ(role()->mssionVOlist()->at(0).mssionID, 1001);
  screenshot("tracer");
}

TEST_P(TaskJourney, AClaimAsksForEveryListAndClosingAcknowledgesTheNewTasks) {
  enterTown();
  server.forgetRequests();
  openTasks();
  EXPECT_THAT(server.received(kTaskList), Words(0, 0, 1));
  player.waitForText("前往椰影岛海滩赶走水手 (1/1)");
  player.wait(1s);
  // The item's picture is drawn as large as the slot that it takes, and the empty slots beside it.
  const auto rewards = player.find("right.jiangli").cast<rt::Container>();
  rt::Rect icon, slot, emptySlot;
  for (const auto& part : rewards->children()) {
    if (const auto item = part.as<task::TaskItemAcc>()) icon = drawnBox(item);
    if (part->name() != "zealot") continue;
    if (!part->visible() && slot.isEmpty()) slot = drawnBox(part.cast<Image>());
    if (part->visible() && emptySlot.isEmpty()) emptySlot = drawnBox(part.cast<Image>());
  }
  ASSERT_FALSE(icon.isEmpty());
  ASSERT_FALSE(emptySlot.isEmpty());
  EXPECT_NEAR(icon.width, emptySlot.width, 1) << "the item's picture beside the empty slots";
  EXPECT_NEAR(icon.x, slot.x, 1);
  EXPECT_NEAR(icon.y, slot.y, 1);
  EXPECT_NEAR(icon.height, slot.height, 1);
  // The reward and the empty slots stand on one tray, the reward in the row's first place.
  const rt::Rect tray = player.find("right.jiangli.rewardTray")->globalBounds();
  EXPECT_TRUE(tray.contains(icon)) << "the reward off the slots' tray";
  EXPECT_TRUE(tray.contains(emptySlot));
  screenshot("task-window");

  player.click("lqjl");
  player.waitForRequest(kTaskClaim);
  EXPECT_THAT(server.received(kTaskClaim), Words(0, 0, 1001, kEntry, 1, 500, kEntry, 1, 200, kEntry, 3, 2002, 1, 2));
  player.waitForText("沙银：500");
  EXPECT_THAT(sent(kTaskList), testing::ElementsAre(testing::ElementsAre(0, 0, 1), testing::ElementsAre(0, 0, 1),
                                                    testing::ElementsAre(0, 0, 3), testing::ElementsAre(0, 0, 5)));
  EXPECT_FALSE(player.sees("lqjl"));
  EXPECT_EQ(server.countReceived(kAcknowledge), 0);

  // The claimed task has left the list, which begins with the task under way.
  openTasks();
  player.waitForText("赤钳蟹之患");
  EXPECT_THAT(player.texts(), testing::Not(testing::Contains("初入椰影岛"))) << "the claimed task stays listed";
  // The branch tasks are all new to the player; closing says so for each, in the order of the list.
  player.click("zhixian");
  player.waitForText("翻开航海日志");
  player.click("close");
  EXPECT_THAT(sent(kAcknowledge),
              testing::ElementsAre(testing::ElementsAre(0, 0, 2003), testing::ElementsAre(0, 0, 2001),
                                   testing::ElementsAre(0, 0, 2002)));
}

// The claim of the first chapter's last task leads on to the next island's first: the window lists it, where it stood
// empty with nothing to say what came next.
TEST_P(TaskJourney, TheFirstChaptersLastClaimListsTheNextChaptersTask) {
  server.prepare([](sandbox::Player& veteran) {
    auto& tasks = veteran.state<sandbox::Tasks>().tasks;
    for (int task = 1001; task < 1009; ++task) tasks[task] = {sandbox::Tasks::kClaimed, 0, 0};
    tasks[1009] = {sandbox::Tasks::kClaimable, 1, 0};
    // The next chapter's first stage not yet cleared, so that its task comes under way.
    veteran.state<sandbox::Voyage>().clears.erase(sandbox::taskStage(veteran, 1010));
  });
  enterTown();
  openTasks();
  player.waitForText("独眼的悬赏");
  player.wait(1s);
  player.click("lqjl");
  player.waitForRequest(kTaskClaim);
  player.waitUntilGone("lqjl");
  openTasks();
  player.waitForText("白骨浅湾");
  EXPECT_THAT(player.texts(), testing::Not(testing::Contains("独眼的悬赏")));
  player.waitForText("在白骨浅湾击败紫墨乌贼 (0/2)");
  player.wait(1s);  // faded in
  screenshot("task-window-next-chapter");
}

TEST_P(TaskJourney, ACurrencyMarkShowsOnlyBesideAnAmount) {
  enterTown();
  openTasks();
  player.waitForText("前往椰影岛海滩赶走水手 (1/1)");
  player.wait(1s);
  // The first task gives silver and experience but no gift money.
  EXPECT_EQ(player.textOf("right.jiangli.telmText"), "500");
  EXPECT_TRUE(player.sees("right.jiangli.telmTextIcon"));
  EXPECT_TRUE(player.sees("right.jiangli.expTextIcon"));
  EXPECT_EQ(player.textOf("right.jiangli.lijinText"), "");
  EXPECT_FALSE(player.sees("right.jiangli.lijinTextIcon"));
  const auto at = [&](std::string_view key) { return player.find(key)->globalBounds().topLeft(); };
  const rt::Point first = at("right.jiangli.telmText"), firstMark = at("right.jiangli.telmTextIcon");
  const rt::Point second = at("right.jiangli.expText");
  // The tavern's rumour gives gift money and an item, and nothing else: its amount stands first, not alone far right.
  player.click("zhixian");
  player.clickText("酒馆的传闻");
  player.waitUntil("its rewards", [&] { return player.textOf("right.jiangli.lijinText") == "50"; });
  EXPECT_TRUE(player.sees("right.jiangli.lijinTextIcon"));
  EXPECT_FALSE(player.sees("right.jiangli.telmTextIcon"));
  EXPECT_FALSE(player.sees("right.jiangli.expTextIcon"));
  EXPECT_EQ(at("right.jiangli.lijinText"), first);
  EXPECT_EQ(at("right.jiangli.lijinTextIcon"), firstMark);
  // Silver and experience take the first two places again.
  player.clickText("翻开航海日志");
  player.waitUntil("its rewards", [&] { return player.textOf("right.jiangli.telmText") == "100"; });
  EXPECT_EQ(at("right.jiangli.telmText"), first);
  EXPECT_EQ(at("right.jiangli.expText"), second);
}

TEST_P(TaskJourney, ALinkWalksToItsStageOrNpc) {
  enterTown();
  player.wait(1s);
  if (isTouch()) {
    // The next-task button follows the first finished line: the task window opens on it.
    player.click("nextTaskButton");
    player.waitFor("lqjl");
    EXPECT_TRUE(heard->last(MainType::SHOW, "Task").isObject());
    return;
  }
  clickLink("1002", "礁石滩");
  const rt::Value route = heard->last(scene::SceneMapNote::AUTOMATIC_SEARCH);
  EXPECT_EQ(rt::toText(route["type"]), "1");
  EXPECT_EQ(rt::toInt(route["value"]), kRouteStage);
  EXPECT_EQ(rt::toInt(route["mapID"]), kRouteChapter);
  player.waitForText("礁石滩", 30s);
  screenshot("routed");
}

// The mouse build's round button beside the tracer acts on the next task as the touch builds' does. The tracer's hint
// shows while the pointer rests on it, left of the pointer and from a little above it down: the button's word stays
// clear of the hint.
TEST_P(TaskJourney, TheRoundTaskButtonOpensTheFinishedTaskAndItsWordStaysClearOfTheHint) {
  if (isTouch()) GTEST_SKIP() << "the touch builds show a tip on a hold only";
  for (const rt::Size screen : RectangleUtil::kDesignSizes) {
    const std::string size = fmt::format("{}x{}", screen.width, screen.height);
    restart();
    player.logIn(GetParam(), screen);
    const auto next = player.waitFor("nextTaskButton");
    player.wait(1s);
    player.hover(next);
    const auto hint = TipsVO::getInstance()->bagTipsWin;
    ASSERT_TRUE(hint->visible()) << size;
    const auto lines = search::shownFrom(hint);
    EXPECT_TRUE(std::ranges::any_of(lines, [](const rt::Ref<rt::Node>& node) {
      const auto text = node.as<rt::TextBox>();
      return text && text->text().find("点击带下划线文字可自动寻路") != std::string::npos;
    })) << size;
    const rt::Rect word = wordOfMedal(next);
    EXPECT_FALSE(hint->globalBounds().intersects(word)) << "the hint over the button's word at " << size;
    // The veteran's first task waits to be claimed: the press opens the task window on it.
    player.click(next);
    player.waitFor("lqjl");
  }
}

// The question whether to quit stands over the whole game and takes the pointer: the tracer's hint goes with it, and
// does not stay lit over the question's shade while the pointer is elsewhere.
TEST_P(TaskJourney, TheQuestionWhetherToQuitTakesTheTracersHintAway) {
  if (isTouch()) GTEST_SKIP() << "the touch builds show a tip on a hold only";
  player.logIn(GetParam());
  const auto next = player.waitFor("nextTaskButton");
  player.wait(1s);
  player.hover(next);
  const auto hint = TipsVO::getInstance()->bagTipsWin;
  ASSERT_TRUE(hint->visible());
  const std::size_t asked = host.dialogs.size();
  player.pressKey(rt::key::Back);
  player.waitUntil("the question whether to quit", [&] { return host.dialogs.size() > asked; });
  EXPECT_FALSE(hint->visible());
  host.answerDialog(false);
  player.wait(300ms);
  EXPECT_FALSE(host.hasQuit);
  player.hover(next);
  EXPECT_TRUE(hint->visible()) << "the hint comes again once the pointer is back";
}

TEST_P(TaskJourney, TheLatestStageIsAskedOfTheServerAndAnNpcIsWalkedTo) {
  // Nothing waits to be claimed, so the next-task button follows the first task in progress.
  server.prepare([](sandbox::Player& visitor) {
    for (auto& [id, task] : visitor.state<sandbox::Tasks>().tasks) {
      if (task.state == sandbox::Tasks::kClaimable) task.state = sandbox::Tasks::kClaimed;
    }
  });
  enterTown();
  player.wait(1s);
  if (isTouch()) {
    player.click("nextTaskButton");
    EXPECT_EQ(rt::toInt(heard->last(scene::SceneMapNote::AUTOMATIC_SEARCH)["value"]), kRouteStage);
    return;
  }
  clickLink("3001", "最新关卡");
  player.waitForRequest(kLatestStage);
  player.waitUntil("the route", [this] { return heard->count(scene::SceneMapNote::AUTOMATIC_SEARCH) == 1; });
  EXPECT_EQ(rt::toInt(heard->last(scene::SceneMapNote::AUTOMATIC_SEARCH)["value"]), kVeteransNewestStage);

  clickLink("2001", "港口酒馆");
  const rt::Value route = heard->last(scene::SceneMapNote::AUTOMATIC_SEARCH);
  EXPECT_EQ(rt::toText(route["type"]), "2");
  EXPECT_EQ(rt::toInt(route["value"]), kBarmaidNpc);
  player.waitFor("tavernBtn", 30s);
}

TEST_P(TaskJourney, OnALargeScreenTheWindowFitsTheStage) {
  enterTown({1920, 1080});
  openTasks();
  player.waitForText("前往椰影岛海滩赶走水手 (1/1)");
  expectOnStage("taskWin", {1920, 1080});
  // The reward's picture covers its doubled slot as it covers its slot on the small screen.
  const auto reward = player.waitFor("item");
  const auto slots = player.findAll("zealot");
  ASSERT_FALSE(slots.empty());
  EXPECT_GE(reward->globalBounds().width, 0.75 * slots.front()->globalBounds().width);
  EXPECT_NEAR(drawnBox(reward.cast<Image>()).width, drawnBox(slots.back().cast<Image>()).width, 1)
      << "the item's picture beside the empty slots";
  // The names and the reward's count are lettered for the large window, in the mouse build's plain text too.
  const auto rows = player.findAll("task_Info");
  const auto row = std::ranges::find_if(
      rows, [](const rt::Ref<rt::Node>& node) { return static_cast<bool>(node.as<task::TaskListItem>()); });
  ASSERT_NE(row, rows.end());
  EXPECT_GE(lettersOf(*row), 24);
  EXPECT_TRUE(player.find("renwuliebiao.board")->globalBounds().contains((*row)->globalBounds()));
  // The lower header stands right under the open board.
  const rt::Rect board = player.find("renwuliebiao.board")->globalBounds();
  EXPECT_NEAR(player.find("extension.zhixian")->globalBounds().y, board.bottom(), 2);
  EXPECT_GE(lettersOf(reward), 24) << "the count";
  // The count stands within the picture, which is as large as the slot it covers.
  const rt::Rect icon{reward->globalBounds().x, reward->globalBounds().y, slots.front()->globalBounds().width,
                      slots.front()->globalBounds().height};
  for (const auto& count : search::shownFrom(reward)) {
    if (!count.as<rt::TextBox>()) continue;
    const rt::Rect box = count->globalBounds();
    EXPECT_GE(box.x, icon.x) << "the count";
    EXPECT_LE(box.right(), icon.right() + 0.5) << "the count";
    EXPECT_LE(box.bottom(), icon.bottom() + 0.5) << "the count";
  }
  screenshot("task-window-large");
}

/// A partner's portrait, which fills its square, covers the frame of its slot as an item's picture does, in a row with
/// the empty slots beside them.
TEST_P(TaskJourney, APartnersPortraitCoversItsSlotsFrameAsAnItemsPictureDoes) {
  enterTown({800, 480});
  openTasks();
  player.clickText("赤钳蟹之患");
  player.waitUntil("the partner and the item", [&] { return player.findAll("item").size() == 2; });
  const auto slots = player.findAll("zealot");
  ASSERT_FALSE(slots.empty());
  const rt::Rect frame = drawnBox(slots.back().cast<Image>());
  for (const auto& reward : player.findAll("item")) {
    const rt::Rect drawn = drawnBox(reward.cast<Image>());
    const int kind = std::stoi(reward.cast<task::TaskItemAcc>()->type);
    EXPECT_NEAR(drawn.width, frame.width, 1) << kind;
    EXPECT_NEAR(drawn.height, frame.height, 1) << kind;
    EXPECT_NEAR(drawn.y, frame.y, 1) << kind;
  }
  player.wait(1s);
  screenshot("task-window-partner-reward-800x480");
}

// The strip of news runs at the foot of the screen 480 high, under the window's middle: the mouse build's frame ends
// above it, its title and close on the screen.
TEST_P(TaskJourney, OnTheSmallestScreenTheWindowEndsAboveTheStripOfNews) {
  if (isTouch()) GTEST_SKIP() << "the touch builds' frame reaches down to the screen's foot there";
  enterTown({800, 480});
  openTasks();
  server.push(30040, Body().u32(0, sandbox::Events::kOpen));
  player.waitForText("世界BOSS开启");
  player.wait(1s);
  const rt::Rect strip = player.find("sysProclamation")->globalBounds();
  const rt::Rect frame = player.find("taskWin.bg")->globalBounds();
  screenshot("task-window-news-800x480");
  EXPECT_LE(frame.bottom(), strip.y) << "the frame from " << frame.y << " to " << frame.bottom() << ", the strip from "
                                     << strip.y;
  expectOnStage("taskWin", {800, 480});
}

TEST_P(TaskJourney, ARewardShowsItsTipWhileThePointerRestsOrTheFingerHolds) {
  enterTown();
  openTasks();
  player.waitFor("item");
  const auto tip = TipsVO::getInstance()->bagTipsWin;
  const auto shown = [&] { return tip->visible() && tip->parent(); };
  if (isTouch()) {
    player.press("item");
    player.wait(800ms);
    EXPECT_TRUE(shown()) << "held for longer than half a second";
    screenshot("task-reward-tip");
    player.release();
    player.wait(200ms);
    EXPECT_FALSE(shown()) << "the finger lifted";
  } else {
    player.hover("item");
    player.wait(200ms);
    EXPECT_TRUE(shown());
    screenshot("task-reward-tip");
    player.hover("lqjl");
    player.wait(200ms);
    EXPECT_FALSE(shown()) << "the pointer left";
  }
}

PLAY_IN_BOTH_BUILDS(TaskJourney);

}  // namespace
}  // namespace kesra::test
