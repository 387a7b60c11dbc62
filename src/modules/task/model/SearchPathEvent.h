#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "runtime/core/Event.h"

namespace kesra::task {

/// A route to follow: raised on the EventHelper by whatever shows a routing link (task texts, guide tips, the log
/// book, the daily tasks); the task tracer looks `automID` up in `ScriptSystem_AutomaticRouting` and leads the player
/// to that row's target.
struct SearchPathEvent : rt::Event {
  static constexpr rt::EventType<SearchPathEvent> SEARCH_PATH_EVENT{"SEARCH_PATH_EVENT"};

  explicit SearchPathEvent(std::string_view type, std::string automID = {})
      : rt::Event(type), automID(std::move(automID)) {}

  /// The routing id, a key of `ScriptSystem_AutomaticRouting`.
  std::string automID;
};

}  // namespace kesra::task
