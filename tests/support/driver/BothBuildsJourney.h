#pragma once

#include <string>
#include <string_view>

#include "support/driver/Journey.h"

namespace kesra::test {

/// A journey that the veteran plays once in the touch build and once in the mouse build: write its tests with TEST_P,
/// log in with `GetParam()`, and name the fixture once in PLAY_IN_BOTH_BUILDS.
class BothBuildsJourney : public Journey, public testing::WithParamInterface<Scenario> {
 protected:
  static bool isTouch() { return GetParam() == Scenario::Veteran; }

  /// Saves <name>-touch.png or <name>-mouse.png.
  void screenshot(const std::string& name) { player.screenshot(name + (isTouch() ? "-touch" : "-mouse")); }

  /// Expects the node of that key to lie wholly on a stage of that size.
  void expectOnStage(std::string_view key, rt::Size stage) {
    const rt::Rect box = player.find(key)->globalBounds();
    EXPECT_GE(box.x, 0) << key;
    EXPECT_GE(box.y, 0) << key;
    EXPECT_LE(box.x + box.width, stage.width) << key;
    EXPECT_LE(box.y + box.height, stage.height) << key;
  }
};

#define PLAY_IN_BOTH_BUILDS(Fixture)                                                              \
  INSTANTIATE_TEST_SUITE_P(, Fixture, testing::Values(Scenario::Veteran, Scenario::MouseVeteran), \
                           [](const auto& build) { return build.param == Scenario::Veteran ? "Touch" : "Mouse"; })

}  // namespace kesra::test
