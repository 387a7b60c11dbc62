#pragma once

#include "runtime/core/Event.h"

/// The window's events. All bubble, so that its panel hears them.
namespace kesra::turnplate::TurnPlateEvent {

/// The layout has been built; the executors then take their widgets.
inline constexpr rt::EventType<> EVENT_WNDLOAD_OK{"TurnPlateEvent_EVENT_WNDLOAD_OK"};
/// The widgets are taken and set up.
inline constexpr rt::EventType<> EVENT_LOAD_AND_INIT_WND_OK{"TurnPlateEvent_EVENT_LOAD_AND_INIT_WND_OK"};
/// A spin has stopped on its slot.
inline constexpr rt::EventType<> EVENT_RUNNINGEND{"TurnPlateEvent_EVENT_RUNNINGEND"};
/// The free-spin countdown has run out.
inline constexpr rt::EventType<> EVENT_TIMEOUT{"TurnPlateEvent_EVENT_TIMEOUT"};

}  // namespace kesra::turnplate::TurnPlateEvent
