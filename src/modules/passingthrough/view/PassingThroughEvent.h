#pragma once

#include "runtime/core/Event.h"

/// The window's events. Both bubble, so that its panel hears them.
namespace kesra::passingthrough::PassingThroughEvent {

/// The layout has been built.
inline constexpr rt::EventType<> EVENT_WNDLOAD_OK{"PassingThroughEvent_EVENT_WNDLOAD_OK"};
/// The window has taken its widgets.
inline constexpr rt::EventType<> EVENT_LOAD_AND_INIT_WND_OK{"PassingThroughEvent_EVENT_LOAD_AND_INIT_WND_OK"};

}  // namespace kesra::passingthrough::PassingThroughEvent
