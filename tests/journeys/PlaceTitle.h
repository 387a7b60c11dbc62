#pragma once

#include <chrono>
#include <string_view>

#include <gtest/gtest.h>

#include "support/driver/Driver.h"
#include "support/driver/StageSearch.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneTitle.h"

namespace kesra::test {

/// Watches a fight that has just come in for as long as a place's title would stand and fade (three seconds, then
/// four), and fails where a shown title lies under either side's power plate. `at` names the moment in the failure.
inline void expectNoPlacesTitleUnderThePowerPlates(Driver& player, std::string_view at) {
  for (int moment = 0; moment < 12; ++moment) {
    for (const auto& node : search::shownFrom(SceneUtils::gameScene())) {
      if (!dynamic_cast<SceneTitle*>(node.get()) || node->globalBounds().width <= 0) continue;
      const rt::Rect title = node->globalBounds();
      for (const char* plate : {"leftFighting", "rightFighting"}) {
        EXPECT_FALSE(title.intersects(player.find(plate)->globalBounds()))
            << "the place's title at " << title.x << "," << title.y << " under " << plate << " " << at;
      }
    }
    if (::testing::Test::HasFailure()) return;
    player.wait(std::chrono::milliseconds(250));
  }
}

}  // namespace kesra::test
