#pragma once

#include "runtime/core/Event.h"

// All three bubble.
namespace kesra {

namespace GameSceneEvent {
/// A tile layer can be shown: in the mouse build once its preview is there, in the touch builds at every camera move.
inline constexpr rt::EventType<> MAP_LOAD_COMPLETE_MINI{"mapLoadCompleteMini"};
}  // namespace GameSceneEvent

namespace GameSceneRoleEvent {
/// A scene object wants the own player stopped.
inline constexpr rt::EventType<> CURRNET_PLAYER_STOP_MOVE{"currnetPlayerStopMove"};
}  // namespace GameSceneRoleEvent

namespace MoveLayerEvent {
/// The move layer's target was set or dropped.
inline constexpr rt::EventType<> MOVE_TO_POINT{"MoveLayerEventMoveToPoint"};
}  // namespace MoveLayerEvent

}  // namespace kesra
