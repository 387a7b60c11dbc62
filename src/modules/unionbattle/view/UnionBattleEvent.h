#pragma once

#include "runtime/core/Event.h"

/// The events of the battle window. All of them bubble, so that the module's panel hears them.
namespace kesra::unionbattle::UnionBattleEvent {

inline constexpr rt::EventType<> EVENT_LOAD_AND_INIT_WND{"UnionBattleEvent_EVENT_LOAD_AND_INIT_WND"};
inline constexpr rt::EventType<> EVENT_WNDLOAD_OK{"UnionBattleEvent_EVENT_WNDLOAD_OK"};
inline constexpr rt::EventType<> EVENT_LOAD_AND_INIT_WND_OK{"UnionBattleEvent_EVENT_LOAD_AND_INIT_WND_OK"};
inline constexpr rt::EventType<> EVENT_ONCLICKCLOSE{"UnionBattleEvent_EVENT_ONCLICKCLOSE"};
inline constexpr rt::EventType<> EVENT_TIME_OUT{"UnionBattleEvent_EVENT_TIME_OUT"};
/// Raised on a report line's look button, whose data is the line's duel.
inline constexpr rt::EventType<> EVENT_ONCLICK_LOOKBATTLE{"UnionBattleEvent_EVENT_ONCLICK_LOOKBATTLE"};
inline constexpr rt::EventType<> EVENT_ONMOVEPLAYEND{"UnionBattleEvent_EVENT_ONMOVEPLAYEND"};
inline constexpr rt::EventType<> EVENT_ONCLOSE_REPORT{"UnionBattleEvent_EVENT_ONCLOSE_REPORT"};
inline constexpr rt::EventType<> PLAYEREVENT_SHIP_MOVEOVER{"UnionBattleEvent_PLAYEREVENT_SHIP_MOVEOVER"};

}  // namespace kesra::unionbattle::UnionBattleEvent
