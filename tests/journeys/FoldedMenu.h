#pragma once

#include <string_view>

#include "engine/FZObj.h"
#include "runtime/display/Container.h"
#include "runtime/display/Node.h"
#include "support/driver/Driver.h"

namespace kesra::test {

/// Clicks a button of the menu's second bar. The touch builds fold that bar into a column that shows five of its
/// buttons at a time, so the fold is opened and dragged until the button stands in its window. `fold` is the button
/// that opens the button's fold; `foldShown`, one of that fold's buttons, tells that it is open already.
inline void clickInSecondBar(Driver& player, bool touch, std::string_view key, std::string_view fold = "huoDongLei",
                             std::string_view foldShown = {}) {
  if (!touch) return player.click(key);
  if (foldShown.empty() && fold == "huoDongLei") foldShown = "chargerank.chargerank";
  const bool folded = foldShown.empty() || !player.sees(foldShown);
  if (folded && !player.sees(key)) player.click(fold);
  // The fold's window on a 650 pixel high screen; a wide view draws the bar twice as large.
  const double k = FZObj::getInstance()->stageWidth > 1600 ? 2 : 1;
  const double kTop = 110 * k, kBottom = 410 * k, kStep = 80 * k;
  for (int turn = 0; turn < 12; ++turn) {
    const auto button = player.waitFor(key);
    const rt::Point centre = button->localToGlobal({button->width() / 2, button->height() / 2});
    if (centre.y >= kTop && centre.y <= kBottom) break;
    const double from = centre.y > kBottom ? kBottom : kTop;
    player.dragFrom({centre.x, from}, {centre.x, centre.y > kBottom ? from - kStep : from + kStep});
  }
  player.click(key);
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
