#pragma once

#include "runtime/core/Event.h"

/// The two steps by which a window of the menu comes to life. Both bubble.
namespace kesra::newmainmenu::NewMainMenuEvent {

/// The layout is built: the window's init executor sets it up.
inline constexpr rt::EventType<> EVENT_WNDLOAD_OK{"NewMainMenuEvent_EVENT_WNDLOAD_OK"};
/// The window is set up: its other executors start, in the order in which they were made, and then the panel hears it.
inline constexpr rt::EventType<> EVENT_LOAD_AND_INIT_WND_OK{"NewMainMenuEvent_EVENT_LOAD_AND_INIT_WND_OK"};

}  // namespace kesra::newmainmenu::NewMainMenuEvent
