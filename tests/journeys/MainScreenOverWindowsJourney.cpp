#include <fmt/format.h>

#include <chrono>
#include <string>
#include <string_view>
#include <tuple>

#include "Places.h"
#include "gallery/GalleryWindows.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Tasks.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/Journey.h"

namespace kesra::test {
namespace {

using namespace std::chrono_literals;

/// Windows with titles, ribbons, tabs and rows where the strip of news ran, and frames at the screen's right edge where
/// the chain tracker stands.
constexpr std::string_view kWindows[] = {"settings",
                                         "tasks",
                                         "formation",
                                         "bag",
                                         "inheritance",
                                         "rankings",
                                         "equipment-workshop",
                                         "shell-merge",
                                         "exciting-details",
                                         "fight-result",
                                         "chart",
                                         "tavern",
                                         "aura",
                                         "guild-battle"};

const gallery::Window* windowNamed(std::string_view name) {
  for (const auto& group : gallery::groups()) {
    for (const auto& window : group.windows) {
      if (window.name == name) return &window;
    }
  }
  return nullptr;
}

/// Nothing of the main screen lies over an open window: a note that arrives while it is open runs across the foot of
/// the screen, clear of what the window shows to read and to press, and the chain tracker at the right edge stays
/// beneath it, in both builds.
class MainScreenOverWindowsJourney
    : public Journey,
      public testing::WithParamInterface<std::tuple<std::string_view, Scenario, rt::Size>> {
 protected:
  MainScreenOverWindowsJourney() {
    server.prepare([this](sandbox::Player& peer) {
      peer.state<sandbox::Tasks>().putTheChainUnderWay();
      if (window_ && window_->world) window_->world(peer);
    });
  }

  const gallery::Window* window_ = nullptr;
};

TEST_P(MainScreenOverWindowsJourney, NothingOfTheMainScreenLiesOverTheWindow) {
  const auto [name, build, screen] = GetParam();
  window_ = windowNamed(name);
  ASSERT_TRUE(window_) << name;
  const bool touch = build == Scenario::Veteran;
  if ((window_->builds == gallery::Builds::Touch && !touch) || (window_->builds == gallery::Builds::Mouse && touch)) {
    GTEST_SKIP() << "not in this build";
  }
  player.keepActivities = window_->greeted;
  player.logIn(build, screen);
  player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
  window_->open(player, touch);
  settle();
  player.wait(1500ms);
  server.push(30040, Body().u32(0, sandbox::Events::kOpen));
  player.waitForText("世界BOSS开启");
  player.wait(1s);
  player.checkLayout();
  player.screenshot(fmt::format("news-over-{}", name));
}

INSTANTIATE_TEST_SUITE_P(, MainScreenOverWindowsJourney,
                         testing::Combine(testing::ValuesIn(kWindows),
                                          testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                                          testing::Values(rt::Size{1250, 650})),
                         [](const auto& info) {
                           const std::string_view name = std::get<0>(info.param);
                           const bool touch = std::get<1>(info.param) == Scenario::Veteran;
                           const rt::Size screen = std::get<2>(info.param);
                           std::string id;
                           for (const char c : name) {
                             if (c != '-') id += c;
                           }
                           return fmt::format("{}_{}_{}x{}", id, touch ? "Touch" : "Mouse", screen.width,
                                              screen.height);
                         });

using ChainTrackerJourney = BothBuildsJourney;

TEST_P(ChainTrackerJourney, TheSeaChartHidesTheTrackerAndTheTownShowsItAgain) {
  server.prepare([](sandbox::Player& peer) { peer.state<sandbox::Tasks>().putTheChainUnderWay(); });
  player.logIn(GetParam());
  player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
  goTo(player, isTouch(), Place::Chart);
  player.wait(1s);
  EXPECT_FALSE(player.seesText("强化一次武器")) << "over the chart's compass";
  player.checkLayout();
  leave(player, Place::Chart);
  player.waitUntil("the tracker in the town", [&] { return player.seesText("强化一次武器"); });
}

TEST_P(ChainTrackerJourney, AStageEnteredFromTheSeaChartShowsTheTrackerAgain) {
  server.prepare([](sandbox::Player& peer) { peer.state<sandbox::Tasks>().putTheChainUnderWay(); });
  player.logIn(GetParam());
  player.waitUntil("the chain tracker", [&] { return player.seesText("强化一次武器"); });
  goTo(player, isTouch(), Place::Stage);
  player.waitUntil("the tracker in the stage", [&] { return player.seesText("强化一次武器"); });
}

PLAY_IN_BOTH_BUILDS(ChainTrackerJourney);

}  // namespace
}  // namespace kesra::test
