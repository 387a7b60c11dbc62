#pragma once

#include <fmt/core.h>

#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {

/// Plays the veteran once in each build.
class MainMenuJourney : public BothBuildsJourney {
 protected:
  void enterTown() { player.logIn(GetParam()); }
};

}  // namespace kesra::test
