#pragma once

#include "runtime/core/Event.h"

/// The window's events. Both bubble, so that its panel hears them.
namespace kesra::qelactivity::QelActivityEvent {

/// The layout has been built.
inline constexpr rt::EventType<> EVENT_WNDLOAD_OK{"QelActivityEvent_EVENT_WNDLOAD_OK"};
/// The window has taken its widgets and is ready for a list.
inline constexpr rt::EventType<> EVENT_LOAD_AND_INIT_WND_OK{"QelActivityEvent_EVENT_LOAD_AND_INIT_WND_OK"};

}  // namespace kesra::qelactivity::QelActivityEvent
