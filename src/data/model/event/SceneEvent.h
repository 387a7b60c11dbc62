#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"

namespace kesra {

/// What happens in the town and stage scenes. All but the first travel on the EventHelper.
struct SceneEvent : rt::Event {
  /// On the scene map window: the player has walked up to the NPC whose id is `data`.
  static constexpr rt::EventType<SceneEvent> SCENE_NPC_ACTION_EVENT{"scene_npc_action_event"};
  /// `point` is to be reported to the server.
  static constexpr rt::EventType<SceneEvent> SEND_COORD{"send_coord"};
  /// The player has reached the portal.
  static constexpr rt::EventType<SceneEvent> HIT_TRANSFER{"hit_transfer"};
  /// A monster group has reached the player: `stageID`, `monsterOrder`, `monsterFlag`.
  static constexpr rt::EventType<SceneEvent> HIT_MONSTER{"hit_monster"};
  /// The flag of the NPC type `actionType` was written, so the town's NPCs are to be made anew.
  static constexpr rt::EventType<SceneEvent> CREATE_NPC{"create_npc"};

  using rt::Event::Event;

  static void dispatch(const rt::Ref<rt::EventTarget>& target, std::string_view name, rt::Value payload = {}) {
    SceneEvent event(name);
    event.data = std::move(payload);
    target->dispatch(event);
  }

  int actionType = 0;
  rt::Point point;
  int stageID = 0;
  int monsterFlag = 0;
  int monsterOrder = 0;
  rt::Value data;
};

}  // namespace kesra
