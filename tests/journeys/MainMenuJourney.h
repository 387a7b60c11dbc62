#pragma once

#include <fmt/core.h>

#include "support/driver/Journey.h"

namespace kesra::test {

/// Plays the veteran once in each build.
class MainMenuJourney : public Journey, public testing::WithParamInterface<Scenario> {
 protected:
  void enterTown() { player.logIn(GetParam()); }
  bool isTouch() const { return GetParam() == Scenario::Veteran; }
  void screenshot(std::string_view name) {
    player.screenshot(fmt::format("{}-{}", name, isTouch() ? "touch" : "mouse"));
  }
};

}  // namespace kesra::test
