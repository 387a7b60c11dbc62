#pragma once

#include "runtime/codec/Xml.h"
#include "runtime/core/Event.h"

namespace kesra {

/// The turns of a plot.
struct ScriptEvent : rt::Event {
  /// On the EventHelper: `plotScript` is to be played.
  static constexpr rt::EventType<ScriptEvent> START_PLOT_EVENT{"START_PLOT_EVENT"};
  static constexpr rt::EventType<ScriptEvent> SCRIPT_EFFECTINIT_EVENT{"SCRIPT_EFFECTINIT_EVENT"};
  /// `flag` is the plot's last flag; for a roll-back of the guide, `rollBackID` is set instead.
  static constexpr rt::EventType<ScriptEvent> SCRIPT_COMPLETE_EVENT{"SCRIPT_COMPLETE_EVENT"};
  /// The guide offers to go back to `rollBackID`.
  static constexpr rt::EventType<ScriptEvent> SHOW_RETURN_EVENT{"SHOW_RETURN_EVENT"};

  using rt::Event::Event;

  rt::Xml plotScript;
  int flag = 0;
  int rollBackID = 0;
};

}  // namespace kesra
