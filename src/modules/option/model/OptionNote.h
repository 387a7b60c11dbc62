#pragma once

#include "runtime/core/Event.h"

namespace kesra::option {

namespace OptionNote {
inline constexpr char INIT[] = "OptionCommand";
inline constexpr char OPEN[] = "OpenOptionWnd";
inline constexpr char CLOSE[] = "CloseOptionWnd";
}  // namespace OptionNote

/// The settings window's own events. Both bubble.
namespace OptionEvent {
/// The layout has been built.
inline constexpr rt::EventType<> EVENT_WNDLOAD_OK{"OptionEvent_EVENT_WNDLOAD_OK"};
/// The window has taken its widgets.
inline constexpr rt::EventType<> EVENT_LOAD_AND_INIT_WND_OK{"OptionEvent_EVENT_LOAD_AND_INIT_WND_OK"};
}  // namespace OptionEvent

}  // namespace kesra::option
