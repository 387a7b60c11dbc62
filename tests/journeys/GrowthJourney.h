#pragma once

#include "runtime/display/Container.h"
#include "support/driver/Driver.h"

namespace kesra::test {

/// The touch builds greet with the list of reward activities, which covers the town.
inline void closeTouchActivities(Driver& player, bool isTouch) {
  if (!isTouch) return;
  const auto title = player.waitFor("titleWonderful");
  player.wait(1s);
  player.click(title->parent()->getChildByName("close"));
  player.waitUntilGone("titleWonderful");
}

}  // namespace kesra::test
