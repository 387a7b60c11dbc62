#pragma once

#include <string_view>

#include "runtime/display/Container.h"
#include "runtime/display/Node.h"
#include "support/driver/Driver.h"

namespace kesra::test {

/// Drags the open fold until the button stands in its window, then clicks it.
inline void clickInOpenFold(Driver& player, std::string_view key) {
  // The fold's window on a 650 pixel high screen.
  constexpr double kTop = 110, kBottom = 410, kStep = 80;
  for (int turn = 0; turn < 12; ++turn) {
    const auto button = player.waitFor(key);
    const rt::Point centre = button->localToGlobal({button->width() / 2, button->height() / 2});
    if (centre.y >= kTop && centre.y <= kBottom) break;
    const double from = centre.y > kBottom ? kBottom : kTop;
    player.dragFrom({centre.x, from}, {centre.x, centre.y > kBottom ? from - kStep : from + kStep});
  }
  player.click(key);
}

/// Clicks a button of the menu's second bar. The touch builds fold that bar into a column that shows five of its
/// buttons at a time, so the fold is opened and dragged until the button stands in its window.
inline void clickInSecondBar(Driver& player, bool touch, std::string_view key) {
  if (!touch) return player.click(key);
  if (!player.sees("chargerank.chargerank") && !player.sees(key)) player.click("huoDongLei");
  clickInOpenFold(player, key);
}

/// The same for a button of the daily group, which the touch builds fold under a button of its own.
inline void clickInDailyBar(Driver& player, bool touch, std::string_view key) {
  if (!touch) return player.click(key);
  player.click("riChangLei");
  clickInOpenFold(player, key);
}

}  // namespace kesra::test

namespace kesra::test {

/// A claimed VIP gift brings the VIP board, which covers the screen until it is closed.
inline void closeTheVipBoard(Driver& player) {
  const auto claim = player.waitFor("awardButton");
  player.click(claim->parent()->getChildByName("close"));
  player.waitUntilGone("awardButton");
}

}  // namespace kesra::test
