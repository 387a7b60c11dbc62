#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Places.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/display/PushButton.h"
#include "engine/display/Scale9SimpleStateButton.h"
#include "engine/display/ScaleBitmap.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "modules/onhook/model/OnHookPublicProxy.h"
#include "res/loading/StatusBarManager.h"
#include "runtime/art/ArtButton.h"
#include "runtime/art/ArtClip.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/IdleFighting.h"
#include "sandbox/server/features/WorldMap.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/list/ListPanel.h"
#include "ui/utils/RectangleUtil.h"
#include "ui/win/AlertBox.h"

namespace kesra::test {
namespace {

using testing::_;

constexpr int kIdleStart = 10146, kIdleEnd = 10147, kIdlePoll = 10148;
constexpr int kIdleFirstStage = 200101, kIdleSeaCave = 200151, kIdlePalmIsland = 2001;
constexpr int kIdleGhostDock = 200251, kIdleSkullReef = 2002;

/// Looks at the status line in every frame while it shows, fading too, and remembers each control on the screen that
/// it lies over then: a button of a window, of the main screen or of a box, or a field to type in. It belongs to the
/// app that made it.
class StatusLineWatch : public rt::Object {
 public:
  void start() { rt::stage()->on(rt::EnterFrame, {this, &StatusLineWatch::look}); }
  void stop() { rt::stage()->off(rt::EnterFrame, {this, &StatusLineWatch::look}); }

  /// Each control it lay over, with where both stood, once.
  const std::set<std::string>& overlaps() const { return overlaps_; }
  /// The frames in which it showed.
  int framesShown() const { return framesShown_; }

 private:
  static bool isControl(const rt::Ref<rt::Node>& node) {
    if (node.as<Button>() || node.as<ToggleButton>() || node.as<PushButton>() || node.as<Scale9SimpleStateButton>() ||
        node.as<rt::ArtButton>()) {
      return true;
    }
    if (const auto image = node.as<StateImage>()) return image->mouseEnabled();
    // A picture that answers a press of its own, such as a card of the creation's strip.
    if (node.as<rt::ArtClip>() && (node->hasListener(rt::Click) || node->hasListener(rt::Press))) return true;
    const auto field = node.as<rt::TextBox>();
    return field && field->type() == rt::TextType::Input;
  }

  void look() {
    const auto shown = search::shownFrom(rt::stage());
    rt::Ref<rt::Node> line;
    for (const auto& node : shown) {
      if (node.as<StatusBarManager>()) line = node.as<StatusBarManager>()->getChildAt(0);
    }
    if (!line || !line->visible() || line->alpha() < 0.1) return;
    ++framesShown_;
    const rt::Rect plate = line->globalBounds().inflated(-2, -2);
    for (const auto& node : shown) {
      if (!isControl(node) || node->isWithin(*line)) continue;
      const rt::Rect box = node->globalBounds();
      // What spans half the screen is the ground that a screen takes its presses on, not a control on it.
      if (!plate.intersects(box) || box.width > rt::stage()->stageWidth() / 2) continue;
      // Nor is a control beneath a window that covers it there.
      const rt::Point middle = [&] {
        const rt::Rect both = plate.intersection(box);
        return rt::Point{both.x + both.width / 2, both.y + both.height / 2};
      }();
      line->setVisible(false);
      const auto reached = rt::stage()->pointerTargetAt(middle);
      line->setVisible(true);
      if (!reached || !reached->isWithin(*node)) continue;
      overlaps_.insert(fmt::format("{} from {},{} to {},{} under the line from {},{} to {},{}", search::pathOf(node),
                                   box.x, box.y, box.right(), box.bottom(), plate.x, plate.y, plate.right(),
                                   plate.bottom()));
    }
  }

  std::set<std::string> overlaps_;
  int framesShown_ = 0;
};

/// Watches, frame by frame, whether the status line's strip lies over a piece of a window whose words it would hide.
class StatusLineOverWords : public rt::Object {
 public:
  explicit StatusLineOverWords(rt::Ref<rt::Node> words) : words_(std::move(words)) {}
  void start() { rt::stage()->on(rt::EnterFrame, {this, &StatusLineOverWords::look}); }
  void stop() { rt::stage()->off(rt::EnterFrame, {this, &StatusLineOverWords::look}); }

  /// The frames in which the line showed, and the first place where it lay over the words, if it did.
  int framesShown() const { return framesShown_; }
  const std::string& overlap() const { return overlap_; }

 private:
  void look() {
    rt::Ref<rt::Node> line;
    for (const auto& node : search::shownFrom(rt::stage())) {
      if (node.as<StatusBarManager>()) line = node.as<StatusBarManager>()->getChildAt(0);
    }
    if (!line || !line->visible() || line->alpha() < 0.1) return;
    for (auto node = words_; node; node = node->parent()) {
      if (!node->visible()) return;
    }
    ++framesShown_;
    const rt::Rect plate = line->globalBounds(), box = words_->globalBounds();
    if (!overlap_.empty() || !plate.intersects(box)) return;
    overlap_ = fmt::format("the line from {},{} to {},{} over the words from {},{} to {},{}", plate.x, plate.y,
                           plate.right(), plate.bottom(), box.x, box.y, box.right(), box.bottom());
  }

  rt::Ref<rt::Node> words_;
  std::string overlap_;
  int framesShown_ = 0;
};

/// The veteran fights idly: a stage from the stage list, an instance from its entrance, and a fight that ran on
/// while the player was away.
class IdleFightJourney : public BothBuildsJourney {
 protected:
  /// The veteran's VIP level is below the one that finishes at once: his rounds take their time.
  void logIn() { player.logIn(GetParam()); }

  /// From the town, or from the chart that is still open.
  void openChart(int id = kIdlePalmIsland) {
    if (!player.sees("wmapline")) player.click("worldmap");
    player.waitUntil("the islands", [&] { return island(id)->visible(); });
    player.click(island(id));
    player.waitFor("entrance");
  }

  rt::Ref<rt::Node> island(int id) {
    return player.waitFor("wmapline").cast<rt::Container>()->getChildByName(std::to_string(id));
  }

  void openStage() {
    openIdleFighting(player);
    player.wait(1s);
  }

  void openInstance() {
    openChart();
    player.click("transcriptFB");
    player.waitForText("1/3");
    player.click("auto");
    player.waitForText("怪物波数");
    player.wait(1s);
  }

  /// Logs in at that size and fights the stage idly once, until its round is listed.
  void startOneRound(rt::Size screen) {
    player.logIn(GetParam(), screen);
    openStage();
    isTouch() ? player.tapAndType("chooseMaxBtn.number_Acct", "1") : player.type("chooseMaxBtn.number_Acct", "1");
    player.click("enterView.startBtn");
    player.waitForText("第 1 轮战斗", 90s);
  }

  /// The list of rounds that holds a round's title.
  static rt::Ref<ListPanel> listHolding(rt::Ref<rt::Node> title) {
    while (title && !title.as<ListPanel>()) title = title->parent();
    return title ? title.cast<ListPanel>() : nullptr;
  }

  static rt::Ref<onhook::OnHookPublicProxy> logic() { return onhook::OnHookPublicProxy::getInstance(); }
  sandbox::Character& character() { return server.player().state<sandbox::Character>(); }
};

TEST_P(IdleFightJourney, TheChatBoxStaysOutOfTheIdleFighting) {
  logIn();
  EXPECT_TRUE(chatBoxShown()) << "in the town";
  openStage();
  EXPECT_FALSE(chatBoxShown()) << "it would lie over 开始挂机 and the totals";
}

TEST_P(IdleFightJourney, AStageIsFoughtRoundByRoundAndItsRewardsArriveOnce) {
  logIn();
  openStage();
  EXPECT_EQ(player.textOf("chooseMaxBtn.number_Acct"), "10") << "no mission asks for more";
  EXPECT_EQ(player.textOf("time_Number"), "0:10:00");
  // The first stage fields its one crab.
  EXPECT_TRUE(player.seesText("赤钳蟹 X 1"));
  screenshot("idle-choose");

  // On a phone the tap leaves no caret behind the figure: the digit replaces the 10 it holds.
  isTouch() ? player.tapAndType("chooseMaxBtn.number_Acct", "3") : player.type("chooseMaxBtn.number_Acct", "3");
  EXPECT_EQ(player.textOf("chooseMaxBtn.number_Acct"), "3");
  EXPECT_EQ(player.textOf("time_Number"), "0:03:00");
  const double silver = role()->silver(), experience = role()->exp();
  player.click("enterView.startBtn");
  player.waitForText("停止挂机");
  EXPECT_EQ(server.countReceived(kIdleStart), 1);
  EXPECT_THAT(server.received(kIdleStart), Words(0, 0, kIdleFirstStage, 3));
  EXPECT_EQ(logic()->state, onhook::OnHookPublicProxy::kRunning);
  // The tip, which stands in every state until a round is listed, asks for no press of a start that is gone.
  EXPECT_THAT(player.textOf("onHook_tip.info_OnHook"), testing::Not(testing::HasSubstr("开始挂机")));

  player.wait(59s);
  EXPECT_EQ(server.countReceived(kIdlePoll), 1) << "only the login's check before a round's time";
  player.wait(2s);
  player.waitForText("第 1 轮战斗");
  EXPECT_EQ(server.countReceived(kIdlePoll), 2);
  EXPECT_EQ(role()->silver(), silver + 600) << "the round's waves and its clear, once";
  screenshot("idle-one-round");

  player.waitFor("enterView.returnBtn", 200s);
  EXPECT_EQ(player.textOf("noMaxBtn.number_Acct"), "3/3");
  EXPECT_TRUE(player.seesText("沙银：+1900")) << "600, 900 and 400";
  EXPECT_EQ(role()->silver(), silver + 1900);
  // The server books the rounds' experience as the client credits it, so that a later reply's total gains nothing
  // less than it brought.
  EXPECT_GT(role()->exp(), experience);
  EXPECT_EQ(role()->exp(), double(character().experience(server.player())));
  player.wait(1s);
  screenshot("idle-done");
  EXPECT_LE(player.find("settlementHoook.awardBg")->globalBounds().bottom(),
            player.find("enterView.returnBtn")->globalBounds().y)
      << "the totals end above the return button";

  player.click("enterView.returnBtn");
  player.waitFor("enterView.startBtn");
  EXPECT_FALSE(player.seesText("第 1 轮战斗"));
}

TEST_P(IdleFightJourney, AnEmptiedCountTakesTheDigitsTypedNext) {
  logIn();
  openStage();
  const auto typed = [this](std::string_view text) {
    rt::stage()->textInput(std::string(text));
    player.wait(std::chrono::milliseconds(50));
    return player.textOf("chooseMaxBtn.number_Acct");
  };
  // The player presses into the field, rubs the 10 out (twice, to be sure) and types the rounds he wants.
  player.click("chooseMaxBtn.number_Acct");
  player.pressKey(rt::key::Backspace);
  EXPECT_EQ(player.textOf("chooseMaxBtn.number_Acct"), "1") << "an emptied field holds the least count";
  player.pressKey(rt::key::Backspace);
  EXPECT_EQ(typed("3"), "3") << "not 31, cut to the 17 rounds the vigour allows";
  EXPECT_EQ(player.textOf("time_Number"), "0:03:00");
  EXPECT_EQ(typed("1"), "17") << "31 is over the most, and the next digit goes behind it";
  player.pressKey(rt::key::Backspace);
  EXPECT_EQ(typed("2"), "12");
  EXPECT_EQ(player.textOf("time_Number"), "0:12:00");
}

TEST_P(IdleFightJourney, OnALargeScreenTheWindowIsDrawnLargerAndItsRoundsStandInItsRightPanel) {
  player.logIn(GetParam(), {1920, 1080});
  openStage();
  EXPECT_GT(player.find("bg")->globalBounds().width, 1300) << "drawn at the small screen's size";
  EXPECT_GT(player.find("enterView.startBtn")->globalBounds().height, 60);

  player.type("chooseMaxBtn.number_Acct", "3");
  player.click("enterView.startBtn");
  player.waitForText("停止挂机");
  player.wait(61s);
  player.waitForText("第 1 轮战斗");
  const rt::Rect panel = player.find("rightBg")->globalBounds();
  const auto title = search::byText("第 1 轮战斗");
  ASSERT_TRUE(title);
  const rt::Rect row = title->parent()->globalBounds();
  EXPECT_TRUE(panel.contains(row)) << "the round lies outside the panel";
  EXPECT_LT(std::abs((row.x + row.width / 2) - (panel.x + panel.width / 2)), 40) << "the round keeps to one side";
  // The list as a whole, the mouse build's scroll bar with it, stands in the middle of the panel.
  const auto list = listHolding(title);
  ASSERT_TRUE(list) << "no list holds the round";
  const rt::Point start = list->localToGlobal({0, 0}), end = list->localToGlobal({list->width(), 0});
  EXPECT_NEAR((start.x + end.x) / 2, panel.x + panel.width / 2, 2)
      << "a list " << end.x - start.x << " wide from " << start.x << " in a panel from " << panel.x;
  // The list is drawn at the window's size: it fills the panel across, and its lines grow with the rest.
  EXPECT_GE(row.width, 0.85 * panel.width)
      << "the round " << row.width << " wide in a panel " << panel.width << " wide";
  EXPECT_GE(title->globalBounds().height, 1.4 * 16) << "the round's title at the small screen's size";
  screenshot("idle-one-round-large");
}

// A round's title is written on the cloth of its bar, not across its lower rim, in both builds and at every size.
TEST_P(IdleFightJourney, EachRoundsTitleStandsOnTheClothOfItsBar) {
  const rt::Size screens[] = {{800, 480}, {960, 540}, {960, 640}, {1024, 768}, {1136, 640}, {1250, 650}, {1920, 1080}};
  onEachScreen(screens, [&](rt::Size screen) {
    startOneRound(screen);
    player.wait(1s);
    const auto title = search::byText("第 1 轮战斗");
    ASSERT_TRUE(title);
    rt::Ref<ScaleBitmap> bar;
    for (const auto& child : title->parent().cast<rt::Container>()->children()) {
      if (const auto found = child.as<ScaleBitmap>()) bar = found;
    }
    ASSERT_TRUE(bar && bar->bd());
    // The cloth is the bar's blue, inside its dark stroke and its gold rim; the tails that reach in behind it from the
    // ends, beyond its stroke, are no part of it, and neither is the rim drawn along it.
    const rt::Bitmap& picture = *bar->bd();
    const auto cloth = [&](int x, int y) {
      const std::uint32_t colour = picture.getPixel32(x, y);
      return (colour >> 24) >= 128 && int(colour & 0xFF) > int((colour >> 16) & 0xFF) + 20;
    };
    const rt::Rect box = bar->globalBounds();
    const double scale = box.height / picture.height();
    // The screen's pixels in which the title's pale letters stand, from a little above the bar to a little below it,
    // short of the first line of the rewards, and from the row's left end.
    const rt::Rect field = title->globalBounds();
    const rt::Rect around{box.x, box.y - 3, field.right() - box.x, box.height + 6};
    const std::vector<std::uint32_t> pixels = player.pixelsIn(around);
    const int width = int(around.width);
    int top = -1, bottom = -1, left = width, right = -1;
    for (int row = 0; row * width < int(pixels.size()); ++row) {
      for (int x = 0; x < width; ++x) {
        const std::uint32_t colour = pixels[std::size_t(row * width + x)];
        if (((colour >> 16) & 0xFF) > 200 && ((colour >> 8) & 0xFF) > 200 && (colour & 0xFF) > 140) {
          if (top < 0) top = row;
          bottom = row, left = std::min(left, x), right = std::max(right, x);
        }
      }
    }
    ASSERT_GE(top, 0) << "no letters drawn";
    // The cloth's rows down the middle of the letters, and its columns across the middle of their rows, in the
    // picture's pixels.
    const int middleX = std::clamp(int((around.x + (left + right) / 2.0 - box.x) / scale), 0, picture.width() - 1);
    const int middleY = std::clamp(int((around.y + (top + bottom) / 2.0 - box.y) / scale), 0, picture.height() - 1);
    ASSERT_TRUE(cloth(middleX, middleY)) << "the letters stand off the cloth";
    int clothTop = middleY, clothBottom = middleY, clothLeft = middleX;
    while (clothTop > 0 && cloth(middleX, clothTop - 1)) --clothTop;
    while (clothBottom + 1 < picture.height() && cloth(middleX, clothBottom + 1)) ++clothBottom;
    while (clothLeft > 0 && cloth(clothLeft - 1, middleY)) --clothLeft;
    EXPECT_GE(around.y + top, box.y + clothTop * scale - 1) << "the title rises above the cloth";
    EXPECT_LE(around.y + bottom + 1, box.y + (clothBottom + 1) * scale + 1) << "the title runs down across its rim";
    EXPECT_GE(around.x + left, box.x + clothLeft * scale) << "the title starts left of the cloth, on its tail";
    screenshot(fmt::format("idle-round-title-{}x{}", screen.width, screen.height));
  });
}

/// The rounds' list stands inside the right-hand panel clear of its rim on every side, at every size, and the two
/// panels end level; in the mouse build, whose list is shorter than the panel, the list stands in its middle, so that
/// no bare paper gathers under it.
TEST_P(IdleFightJourney, TheRoundsListStandsInItsPanelClearOfTheRimOnEveryScreen) {
  constexpr rt::Size kScreens[] = {{800, 480},  {960, 540},  {960, 640},  {1024, 768},
                                   {1136, 640}, {1250, 650}, {1920, 1080}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    startOneRound(screen);
    const auto list = listHolding(search::byText("第 1 轮战斗"));
    ASSERT_TRUE(list) << "no list holds the round";
    const rt::Point start = list->localToGlobal({0, 0}), end = list->localToGlobal({list->width(), list->height()});
    const rt::Rect panel = player.find("rightBg")->globalBounds();
    const double left = start.x - panel.x, right = panel.right() - end.x;
    const double top = start.y - panel.y, below = panel.bottom() - end.y;
    const std::string at =
        fmt::format("{}x{}: margins {:.0f} {:.0f} {:.0f} {:.0f}", screen.width, screen.height, left, top, right, below);
    for (const double margin : {left, right, top, below}) {
      EXPECT_GE(margin, 6) << at;
    }
    EXPECT_NEAR(left, right, 2) << at;
    EXPECT_NEAR(player.find("leftBg")->globalBounds().bottom(), panel.bottom(), 1) << "the panels' feet at " << at;
    if (!isTouch()) {
      EXPECT_NEAR(top, below, 2) << "bare paper under the list at " << at;
    }
    screenshot(fmt::format("idle-rounds-{}x{}", screen.width, screen.height));
  });
}

/// The status line shows as the veteran enters the game, and "开始通信中" as the idle fighting is asked for; after each
/// it fades for two seconds, over the town's first windows and over the idle window. At no size does it lie over a
/// control on the screen then, a button of the main bar, of a window or of a box, while it shows or fades.
TEST_P(IdleFightJourney, TheStatusLineLiesOverNoneOfTheButtonsOnEveryScreen) {
  onEachScreen(RectangleUtil::kDesignSizes, [&](rt::Size screen) {
    const auto watch = rt::make<StatusLineWatch>();
    watch->start();
    player.logIn(GetParam(), screen);
    screenshot(fmt::format("status-line-entered-{}x{}", screen.width, screen.height));
    player.wait(2500ms);
    openStage();
    isTouch() ? player.tapAndType("chooseMaxBtn.number_Acct", "1") : player.type("chooseMaxBtn.number_Acct", "1");
    const int before = watch->framesShown();
    player.click("enterView.startBtn");
    screenshot(fmt::format("status-line-idle-{}x{}", screen.width, screen.height));
    player.waitForText("停止挂机");
    player.wait(2500ms);
    EXPECT_GT(watch->framesShown(), before) << "no status line while the fight is asked for";
    player.waitFor("enterView.returnBtn", 90s);
    watch->stop();
    EXPECT_THAT(watch->overlaps(), testing::IsEmpty());
  });
}

/// "开始通信中" shows and fades over the idle window while its tip stands in the right-hand panel: on every screen the
/// line leaves the tip's plate and words clear.
TEST_P(IdleFightJourney, TheStatusLineLeavesTheIdleWindowsTipClearOnEveryScreen) {
  onEachScreen(RectangleUtil::kDesignSizes, [&](rt::Size screen) {
    player.logIn(GetParam(), screen);
    openStage();
    isTouch() ? player.tapAndType("chooseMaxBtn.number_Acct", "1") : player.type("chooseMaxBtn.number_Acct", "1");
    player.wait(2500ms);  // the line of the entry has faded
    const auto watch = rt::make<StatusLineOverWords>(player.find("onHook_tip.tipBack"));
    watch->start();
    player.click("enterView.startBtn");
    screenshot(fmt::format("status-line-over-tip-{}x{}", screen.width, screen.height));
    player.waitForText("停止挂机");
    player.wait(2500ms);
    watch->stop();
    EXPECT_GT(watch->framesShown(), 0) << "no status line over the window";
    EXPECT_EQ(watch->overlap(), "") << screen.width << "x" << screen.height;
  });
}

/// At the start-up the status line shows "加载创建角色画面..." as a new captain's server is entered, and fades for two
/// seconds once the creation is up; it shows again as the new captain enters the game, and fades over the town's
/// first screen. On every screen it lies over no control of either, their name, 随机 and 开始冒险 first.
TEST_P(IdleFightJourney, TheStatusLineLiesOverNoneOfTheCreationsControlsOnEveryScreen) {
  onEachScreen(RectangleUtil::kDesignSizes, [&](rt::Size screen) {
    const auto watch = rt::make<StatusLineWatch>();
    watch->start();
    player.launch(screen);
    player.openServerList();
    player.pickServer(isTouch() ? Scenario::NewAccount : Scenario::MouseNewAccount);
    player.waitFor("playerName");
    screenshot(fmt::format("status-line-creation-{}x{}", screen.width, screen.height));
    player.wait(2500ms);
    EXPECT_GT(watch->framesShown(), 0) << "the status line fades as the creation comes up";
    if (!isTouch()) player.hover("startMC");
    player.click("startGame");
    player.waitForTown();
    screenshot(fmt::format("status-line-town-{}x{}", screen.width, screen.height));
    player.wait(2500ms);
    watch->stop();
    EXPECT_THAT(watch->overlaps(), testing::IsEmpty());
  });
}

/// On the screens where the window is centred near the top, its title ribbon stands below the sea chart's, not on
/// its edge, and the window's buttons stay on its left-hand panel.
TEST_P(IdleFightJourney, TheTitleRibbonStandsBelowTheSeaChartsOnEveryScreen) {
  bool first = true;
  for (const rt::Size screen : {rt::Size{960, 640}, rt::Size{1136, 640}, rt::Size{1250, 650}, rt::Size{1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (!std::exchange(first, false)) restart();
    player.logIn(GetParam(), screen);
    openStage();
    const auto start = player.find("enterView.startBtn");
    const auto window = start->parent()->parent().cast<rt::Container>();
    const rt::Rect frame = window->getChildByName("bg")->globalBounds();
    EXPECT_GE(frame.y, player.find("chartTitle")->globalBounds().bottom() + 2) << "the ribbons touch";
    EXPECT_LE(frame.bottom(), screen.height);
    EXPECT_TRUE(window->getChildByName("leftBg")->globalBounds().contains(start->globalBounds()));
  }
}

/// The window opens over the sea chart, whose 回港 stands in the screen's top right corner: the window's close never
/// lies over it, and stays on the window's top edge.
TEST_P(IdleFightJourney, TheCloseStandsClearOfTheChartsWayHomeOnEveryScreen) {
  bool first = true;
  constexpr rt::Size kScreens[] = {{800, 480},  {960, 540},  {960, 640},  {1024, 768},
                                   {1136, 640}, {1250, 650}, {1920, 1080}};
  for (const rt::Size screen : kScreens) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (!std::exchange(first, false)) restart();
    player.logIn(GetParam(), screen);
    openStage();
    const auto window = player.find("enterView.startBtn")->parent()->parent().cast<rt::Container>();
    const rt::Rect frame = window->getChildByName("bg")->globalBounds();
    const rt::Rect close = window->getChildByName("close")->globalBounds();
    const rt::Rect home = player.find("gb")->globalBounds();
    EXPECT_FALSE(close.intersects(home)) << "the close at " << close.x << "," << close.y << " over 回港 at " << home.x
                                         << "," << home.y;
    EXPECT_TRUE(frame.contains(close)) << "the close at " << close.x << "," << close.y;
    EXPECT_TRUE(rt::Rect(0, 0, screen.width, screen.height).contains(close)) << "the close off the screen";
    EXPECT_LE(close.y, frame.y + 8);
    screenshot(fmt::format("idle-close-{}x{}", screen.width, screen.height));
  }
}

TEST_P(IdleFightJourney, ARefusedStartKeepsTheChoiceAndTheFastPrivilegeFinishesAtOnce) {
  logIn();
  character().vigour = 10;
  openStage();
  player.type("chooseMaxBtn.number_Acct", "3");
  player.click("enterView.startBtn");
  player.waitForText("活力不够");
  EXPECT_TRUE(player.sees("enterView.startBtn"));

  // The privilege is free: a VIP 7 player without a coin of gold still has his run finished at once.
  character().vigour = 86;
  character().vipLevel = 7;
  character().gold = character().giftGold = 0;
  role()->VIPlevel = 7;
  player.click("enterView.startBtn");
  player.waitForRequest(kIdleEnd);
  EXPECT_THAT(server.received(kIdleEnd), Words(0, 0, 1));
  player.waitFor("enterView.returnBtn");
  EXPECT_EQ(player.textOf("noMaxBtn.number_Acct"), "3/3");
  EXPECT_EQ(server.countReceived(kIdlePoll), 1) << "no countdown ran";
  EXPECT_EQ(character().gold, 0);
}

TEST_P(IdleFightJourney, AnInstanceListsItsWavesAndIsSpedUpForGold) {
  server.prepare([](sandbox::Player& visitor) {
    visitor.state<sandbox::Voyage>().runs[kIdlePalmIsland] = {.stageId = kIdleSeaCave, .beaten = 1};
  });
  logIn();
  openInstance();
  EXPECT_EQ(player.textOf("noMaxBtn.number_Acct"), "1/3");
  EXPECT_EQ(player.textOf("time_Number"), "0:02:00");
  EXPECT_THAT(player.textOf("onHook_tip.info_OnHook"), testing::Not(testing::HasSubstr("次数")))
      << "an instance has no count to choose";
  player.click("enterView.startBtn");
  player.waitForText("停止挂机");
  EXPECT_THAT(server.received(kIdleStart), Words(0, 0, kIdleSeaCave, 1));

  player.waitForText("第 2 波怪战斗", 90s);
  EXPECT_EQ(player.textOf("noMaxBtn.number_Acct"), "2/3");
  const double gold = role()->gold();
  player.click("onHooking.startBtn.1");
  player.waitForText("扣除 2 金币");
  player.click(AlertBox::instance()->okBtn());
  player.waitForRequest(kIdleEnd);
  EXPECT_THAT(server.received(kIdleEnd), Words(0, 0, 1));
  player.waitForText("第 3 波怪战斗");
  player.waitForText("副本通关");
  player.waitFor("enterView.returnBtn");
  EXPECT_EQ(role()->gold(), gold - 2);
  screenshot("idle-instance-done");

  // Cleared: the instance is fought again only after a reset, and back in the choose state it shows so.
  player.click("enterView.returnBtn");
  player.waitForText("开始挂机");
  EXPECT_EQ(player.textOf("noMaxBtn.number_Acct"), "3/3");
  EXPECT_EQ(player.textOf("time_Number"), "0:00:00");
  player.click("enterView.startBtn");
  player.waitForText("需重置副本！");
  EXPECT_EQ(server.countReceived(kIdleStart), 2);
  EXPECT_EQ(server.player().state<sandbox::Voyage>().runs[kIdlePalmIsland].beaten, 3);
  EXPECT_FALSE(player.sees("onHooking")) << "no second run of a cleared instance";
}

// Before the start the enemy list names what the instance's remaining waves field, on every island.
TEST_P(IdleFightJourney, AnInstanceListsTheEnemiesOfItsWavesBeforeTheStart) {
  server.prepare([](sandbox::Player& visitor) {
    // Fought through once before, and one wave into today's run.
    auto& voyage = visitor.state<sandbox::Voyage>();
    voyage.reached[kIdleGhostDock] = 3;
    voyage.runs[kIdleSkullReef] = {.stageId = kIdleGhostDock, .beaten = 1};
  });
  player.logIn(GetParam(), {800, 480});
  openChart(kIdleSkullReef);
  player.click("transcriptFB");
  player.waitForText("1/3");
  player.click("auto");
  player.waitForText("怪物波数");
  player.wait(1s);
  EXPECT_THAT(player.textOf("drInfo.info_Enemy"), testing::HasSubstr("落魄水手 X 4"));
  screenshot("idle-instance-enemies-800x480");
}

// On the small screen the list of the three waves is longer than its view: dragged to its end, it shows the last
// entry whole, the stage clear's line too.
TEST_P(IdleFightJourney, OnTheSmallScreenTheStageClearOfTheLastWaveIsShownWhole) {
  server.prepare([](sandbox::Player& visitor) {
    visitor.state<sandbox::Voyage>().runs[kIdlePalmIsland] = {.stageId = kIdleSeaCave, .beaten = 0};
  });
  player.logIn(GetParam(), {800, 480});
  openChart();
  startTheInstancesIdleFighting(player);
  player.waitFor("enterView.returnBtn", 200s);
  player.wait(1s);
  screenshot("idle-instance-done-800x480");
  const auto group = player.find("onHooking0.infoFightOHK").cast<rt::Container>();
  // The list comes after the two templates of its entries.
  const auto list = group->getChildAt(group->numChildren() - 1).cast<ListPanel>();
  const double viewBottom = list->localToGlobal({0, list->height()}).y;
  const auto lineBottom = [] {
    const auto clear = search::byText("副本通关").cast<rt::TextBox>();
    return clear->globalBounds().y + clear->textHeight();
  };
  player.dragFrom(search::middleOf(list), search::middleOf(list) - rt::Point{0, 150});
  player.wait(1s);
  EXPECT_LE(lineBottom(), viewBottom) << "the stage clear's line is cut at the list's bottom";
  screenshot("idle-instance-done-800x480-dragged");
}

TEST_P(IdleFightJourney, ClosingARunningFightStopsItAndItsRewardsStillArrive) {
  logIn();
  openStage();
  player.type("chooseMaxBtn.number_Acct", "3");
  player.click("enterView.startBtn");
  player.waitForText("停止挂机");
  player.wait(70s);
  player.waitForText("第 1 轮战斗");
  const double silver = role()->silver();

  player.wait(60s);
  player.click("close");
  player.waitForText("确认停止挂机?");
  player.click(AlertBox::instance()->okBtn());
  player.waitForRequest(kIdleEnd);
  EXPECT_THAT(server.received(kIdleEnd), Words(0, 0, 0));
  player.waitUntil("the stopped rounds' rewards", [&] { return role()->silver() > silver; });
  player.waitUntilGone("enterView");

  openStage();
  player.click("enterView.startBtn");
  player.waitForText("停止挂机");
  EXPECT_EQ(server.countReceived(kIdleStart), 2) << "one start for each press";
}

TEST_P(IdleFightJourney, AFightThatRanAtLoginIsTakenUpWithItsRounds) {
  server.prepare([](sandbox::Player& visitor) {
    visitor.state<sandbox::IdleFight>().startStage(visitor, kIdleFirstStage, 5, 150'000);
  });
  logIn();
  player.waitForText("第 2 轮战斗");
  EXPECT_TRUE(player.sees("onHooking"));
  EXPECT_EQ(player.textOf("noMaxBtn.number_Acct"), "2/5");
  EXPECT_TRUE(player.sees("wmapline")) << "the world map opens behind it";
  player.wait(1s);
  screenshot("idle-restored");
}

/// The last stage of the palm island's list fields five kinds of enemy: after a round of it the list of the enemies
/// left shows four of them in whole rows, and draws no part of the fifth, which its scroll bar reaches, on every
/// screen; the rows end above the ribbon of the rewards below them.
TEST_P(IdleFightJourney, TheEnemiesLeftShowInWholeRowsAboveTheRewardsOnEveryScreen) {
  onEachScreen(RectangleUtil::kDesignSizes, [&](rt::Size screen) {
    player.logIn(GetParam(), screen);
    openThePalmIslandsStages(player);
    player.waitForText("【第9话】");
    player.wait(1500ms);
    player.click("autoFight.6");
    player.waitFor("enterView.startBtn");
    player.wait(1s);
    isTouch() ? player.tapAndType("chooseMaxBtn.number_Acct", "1") : player.type("chooseMaxBtn.number_Acct", "1");
    player.click("enterView.startBtn");
    player.waitFor("enterView.returnBtn", 200s);
    player.wait(1s);
    const auto list = player.find("settlementHoook.info_Enemy").cast<rt::TextBox>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->numLines(), 5) << list->text();
    // The rows stand from the field's top margin down, and a row is drawn once its letters' baseline lies in it.
    constexpr double kMargin = 2;
    double foot = kMargin;
    for (int row = 0; row < list->bottomScrollV(); ++row) foot += list->getLineMetrics(row).height;
    EXPECT_GE(list->bottomScrollV(), 4) << "whole rows";
    const int next = list->bottomScrollV();
    EXPECT_GT(foot + list->getLineMetrics(next).ascent, list->height()) << "row " << next + 1 << " drawn cut";
    const double rowsEnd = list->localToGlobal({0, foot}).y;
    const double ribbon = player.find("settlementHoook.awardLabel")->globalBounds().y;
    EXPECT_LE(rowsEnd, ribbon) << "the rows end at " << rowsEnd << ", under the ribbon from " << ribbon;
    screenshot(fmt::format("idle-enemies-left-{}x{}", screen.width, screen.height));
  });
}

PLAY_IN_BOTH_BUILDS(IdleFightJourney);

}  // namespace
}  // namespace kesra::test
