#pragma once

#include <chrono>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/FZObj.h"
#include "modules/newmainmenu/view/secondarybutton/SecondarySlots.h"
#include "runtime/display/Container.h"
#include "runtime/display/Node.h"
#include "support/driver/Driver.h"
#include "support/driver/StageSearch.h"

namespace kesra::test {

/// Clicks a button of the menu's second bar. The touch builds, and the mouse build on a narrow screen, fold that bar
/// into a column that shows five of its buttons at a time, so the fold is opened and dragged until the button stands in
/// its window. `fold` is the button that opens the button's fold; `foldShown`, one of that fold's buttons, tells that
/// it is open already.
inline void clickInSecondBar(Driver& player, bool touch, std::string_view key, std::string_view fold = "huoDongLei",
                             std::string_view foldShown = {}) {
  if (!touch && !newmainmenu::foldsEventButtons()) return player.click(key);
  if (foldShown.empty() && fold == "huoDongLei") foldShown = "chargerank.chargerank";
  const bool folded = foldShown.empty() || !player.sees(foldShown);
  if (folded && !player.sees(key)) player.click(fold);
  // The fold's window, within its column's plate; a wide view draws the bar twice as large.
  const double k = FZObj::getInstance()->stageWidth > 1600 ? 2 : 1;
  // A button that stands outside the folds needs no turning.
  const std::string_view plateKey = fold == "riChangLei" ? "threeButtonView.bg" : "twoButtonView.bg";
  const double plate = player.sees(plateKey) ? player.find(plateKey)->globalBounds().y : 72 * k;
  const double kTop = plate + 38 * k, kBottom = plate + 338 * k, kStep = 80 * k;
  for (int turn = 0; turn < 12; ++turn) {
    const auto button = player.waitFor(key);
    const rt::Point centre = button->localToGlobal({button->width() / 2, button->height() / 2});
    if (centre.y >= kTop && centre.y <= kBottom) break;
    const double from = centre.y > kBottom ? kBottom : kTop;
    player.dragFrom({centre.x, from}, {centre.x, centre.y > kBottom ? from - kStep : from + kStep});
  }
  player.click(key);
}

/// The point of the main bar's button whose middle lies nearest to `x` at which a press reaches that button; `{x, y}`
/// when none does.
inline rt::Point holdOnMainBar(Driver& player, double x, double y) {
  std::optional<rt::Point> held;
  for (const auto& bar : player.findAll("mobileMainBtn")) {
    for (const auto& button : search::shownFrom(bar)) {
      if (button->parent() != bar) continue;
      const auto point = search::openPointOf(button);
      if (point && (!held || std::abs(point->x - x) < std::abs(held->x - x))) held = point;
    }
  }
  return held.value_or(rt::Point{x, y});
}

/// Clicks a button of the menu's main bar. The touch builds turn that bar like a wheel, so a button may stand beyond
/// either end of the screen; the bar is dragged until the button stands on it.
inline void clickInMainBar(Driver& player, bool touch, std::string_view key) {
  if (!touch) return player.click(key);
  const double k = FZObj::getInstance()->stageWidth > 1600 ? 2 : 1;
  const double kLeft = 120 * k, kRight = FZObj::getInstance()->stageWidth - 120 * k, kStep = 300 * k;
  // The bar hides the buttons that have turned out of its window; those are brought in from the right. Its buttons
  // stand along the screen's bottom edge.
  const double kBarY = FZObj::getInstance()->stageHeight - 45 * k;
  for (int turn = 0; turn < 12; ++turn) {
    const auto button = player.find(key);
    const rt::Point centre =
        button ? button->localToGlobal({button->width() / 2, button->height() / 2}) : rt::Point{kRight + 1, kBarY};
    if (centre.x >= kLeft && centre.x <= kRight) break;
    // A finger takes hold of the bar on one of its buttons near the middle of the screen: between the buttons lies the
    // town, which does not turn the bar.
    const double middle = FZObj::getInstance()->stageWidth / 2;
    const bool bringsFromRight = centre.x > kRight;
    const rt::Point from = holdOnMainBar(player, bringsFromRight ? middle + kStep / 2 : middle - kStep / 2, kBarY);
    player.dragFrom(from, {bringsFromRight ? from.x - kStep : from.x + kStep, from.y});
    player.wait(std::chrono::milliseconds(500));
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
