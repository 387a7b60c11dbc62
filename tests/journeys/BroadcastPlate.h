#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "engine/text/TextField.h"
#include "modules/broadcast/view/BroadCastMediator.h"
#include "modules/broadcast/view/BroadCastPanel.h"
#include "modules/broadcast/view/BroadCastWin.h"
#include "runtime/mvc/Facade.h"

namespace kesra::test {

/// The announcement strip as a player reads it while a note shows in its window: how far its plate falls short of what
/// shows of the note (a cut note). None while no note shows.
struct PlateBesideItsNote {
  std::string note;
  double cut = 0;

  /// Where the strip's plate stands on the screen while it shows.
  static std::optional<rt::Rect> plate() {
    const auto bar = strip();
    if (!bar->isInit() || !bar->bar()->visible() || !bar->plate()->visible()) return std::nullopt;
    return bar->plate()->globalBounds();
  }

  /// While the strip grows out from its narrow middle before a note, or shrinks to it after the last, a bare plate
  /// with no note on it.
  static bool growing() {
    if (!rt::facade().hasMediator(broadcast::BroadCastMediator::NAME)) return false;
    const auto bar = strip();
    return bar->isInit() && bar->bar()->visible() && !bar->noticeText()->parent()->visible();
  }

  static std::optional<PlateBesideItsNote> now() {
    const auto bar = strip();
    if (!bar->isInit() || !bar->bar()->visible()) return std::nullopt;
    const auto text = bar->noticeText();
    const auto window = text->parent();
    if (!window->visible()) return std::nullopt;
    const rt::Rect clip = window->globalBounds(), plate = bar->plate()->globalBounds();
    const double noteEnd = std::min(clip.right(), text->globalBounds().x + text->textWidth());
    if (noteEnd <= clip.x) return std::nullopt;
    return PlateBesideItsNote{text->text(), std::max(0.0, noteEnd - plate.right())};
  }

  /// The strip's note, shown or not.
  static rt::Ref<TextField> noticeText() { return strip()->noticeText(); }

 private:
  static rt::Ref<broadcast::BroadCastWin> strip() {
    return rt::facade()
        .retrieveMediator(broadcast::BroadCastMediator::NAME)
        ->viewComponent()
        .cast<broadcast::BroadCastPanel>()
        ->win();
  }
};

}  // namespace kesra::test
