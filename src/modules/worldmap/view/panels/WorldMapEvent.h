#pragma once

#include "runtime/core/Event.h"

namespace kesra::worldmap {

/// What the world map's panels and window report. It does not rise from a panel to the window.
struct WorldMapEvent : rt::Event {
  // On the sea chart
  /// The ship is afloat, so the islands can be sorted out.
  static constexpr rt::EventType<WorldMapEvent> UP_DATA_LINE_MAP_DATA{"updateLineMapDataWorldMapEvent"};
  /// An island was clicked.
  static constexpr rt::EventType<WorldMapEvent> ENTER_MAP{"enterMapWorldMapEvent"};
  // On the window, where each is turned into its request
  static constexpr rt::EventType<WorldMapEvent> ENTER_STAGE{"enterStageWorldMapEvent"};
  static constexpr rt::EventType<WorldMapEvent> UPDATE_TRAN_DATA{"updateTranDataWorldMapEvent"};
  static constexpr rt::EventType<WorldMapEvent> RESET_TRAN{"resetTranWorldMapEvent"};

  explicit WorldMapEvent(std::string_view type, int id = 0) : Event(type), data(id) {}

  /// The stage for ENTER_STAGE, else the map.
  int data;
};

}  // namespace kesra::worldmap
