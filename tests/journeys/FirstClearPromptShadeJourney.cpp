#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "CaptainsRoad.h"
#include "modules/script/view/ReturnWin.h"
#include "modules/script/view/ScriptMediator.h"
#include "modules/script/view/ScriptPanel.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Character.h"
#include "support/driver/Journey.h"

namespace kesra::test {
namespace {

using namespace std::chrono_literals;

/// The roll-back prompt of the beach's first clear, in each build on the largest screen drawn by hand and the smallest.
class FirstClearPromptShadeJourney : public Journey,
                                     public testing::WithParamInterface<std::pair<Scenario, rt::Size>> {};

INSTANTIATE_TEST_SUITE_P(, FirstClearPromptShadeJourney,
                         testing::Values(std::pair{Scenario::NewAccount, rt::Size{1250, 650}},
                                         std::pair{Scenario::NewAccount, rt::Size{800, 480}},
                                         std::pair{Scenario::MouseNewAccount, rt::Size{1250, 650}},
                                         std::pair{Scenario::MouseNewAccount, rt::Size{800, 480}},
                                         std::pair{Scenario::MouseNewAccount, rt::Size{1024, 768}},
                                         std::pair{Scenario::MouseNewAccount, rt::Size{1136, 640}}),
                         [](const auto& info) {
                           return fmt::format("{}_{}x{}", info.param.first == Scenario::NewAccount ? "Touch" : "Mouse",
                                              info.param.second.width, info.param.second.height);
                         });

// The prompt fades in with its black shade over the whole stage, which then stands at half its light all around the
// prompt: judged by the pixels, against the same screen drawn without the shade.
void standsAtHalfItsLight(Journey& journey, Scenario build, rt::Size screen) {
  auto& server = journey.server;
  auto& player = journey.player;
  server.prepare([](sandbox::Player& visitor) {
    auto& character = visitor.state<sandbox::Character>();
    character.seeTheStory(visitor);
    // All but the beach's prompt.
    character.flags.erase(460);
  });
  player.logIn(build, screen);
  if (build != Scenario::NewAccount) player.hover("startMC");
  player.click("startGame");
  player.waitForTown();
  CaptainsRoad road(player);
  road.openStageList();
  road.enterStage("【第1话】");
  road.playToTheBox();
  road.takeTheBox();
  ASSERT_TRUE(player.sees("returnbtn"));
  EXPECT_TRUE(player.seesText("椰影岛的海滩"));
  const auto prompt = rt::facade().retrieveMediator<script::ScriptMediator>()->panel()->returnWin;
  player.waitUntil("the prompt to fade in", [&] { return prompt->alpha() == 1; });
  player.screenshot(fmt::format("first-clear-prompt-shade-{}-{}x{}", build == Scenario::NewAccount ? "touch" : "mouse",
                                screen.width, screen.height));

  const rt::Rect whole{0, 0, double(screen.width), double(screen.height)};
  const rt::Rect content = prompt->getChildAt(0)->parent()->globalBounds();
  const std::vector<std::uint32_t> shaded = player.pixelsIn(whole);
  prompt->setMode(false);
  const std::vector<std::uint32_t> bare = player.pixelsIn(whole);
  prompt->setMode(true);
  const auto light = [](std::uint32_t pixel) { return (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF); };
  int judged = 0;
  for (int y = 5; y < screen.height; y += 20) {
    for (int x = 5; x < screen.width; x += 20) {
      if (content.contains(rt::Point{double(x), double(y)})) continue;
      const std::size_t at = std::size_t(y) * screen.width + x;
      // Too dark to halve by a whole step.
      if (light(bare[at]) < 60) continue;
      ++judged;
      const double share = double(light(shaded[at])) / light(bare[at]);
      EXPECT_NEAR(share, 0.5, 0.05) << "at " << x << "," << y
                                    << fmt::format(": {:06x} over {:06x}", shaded[at], bare[at]);
    }
  }
  EXPECT_GT(judged, 200);
}

TEST_P(FirstClearPromptShadeJourney, TheStageAroundThePromptStandsAtHalfItsLight) {
  standsAtHalfItsLight(*this, GetParam().first, GetParam().second);
}

/// On the wall clock, where the fight's end, the box and the prompt come when their pictures and replies do.
class FirstClearPromptShadeOnTheWallClock : public FirstClearPromptShadeJourney {
 public:
  FirstClearPromptShadeOnTheWallClock() { runOnWallClock(); }
};

INSTANTIATE_TEST_SUITE_P(, FirstClearPromptShadeOnTheWallClock,
                         testing::Values(std::pair{Scenario::MouseNewAccount, rt::Size{1024, 768}},
                                         std::pair{Scenario::MouseNewAccount, rt::Size{1136, 640}}),
                         [](const auto& info) {
                           return fmt::format("Mouse_{}x{}", info.param.second.width, info.param.second.height);
                         });

TEST_P(FirstClearPromptShadeOnTheWallClock, TheStageAroundThePromptStandsAtHalfItsLight) {
  standsAtHalfItsLight(*this, GetParam().first, GetParam().second);
}

}  // namespace
}  // namespace kesra::test
