#pragma once

#include "runtime/core/Value.h"

namespace kesra::scene {

inline constexpr int kPositionRequest = 10163;
inline constexpr int kOtherPlayersPush = 30036;

/// The notifications of the scene map.
namespace SceneMapNote {

inline constexpr char SWITCH_SCENE[] = "SWITCH_SCENE";  ///< Body: the scene's id.
inline constexpr char BREAK_ACT[] = "breakAct";         ///< Stops the own player.

// The body of these three is a `RouteTarget`, as a map of its fields.
inline constexpr char AUTOMATIC_SEARCH[] = "Automatic_Search_SceneMap";
inline constexpr char SEARCH_WORLDMAP_STORY[] = "searchWorldmapStory";
inline constexpr char SEARCH_TOWN_NPC[] = "goto_Search_Town_NPC";

/// Sent: the player has gone through a stage's portal, and its next monsters are due.
inline constexpr char BACK_STAGE_MONSTER_SCENE[] = "backStageMonsterScene";

}  // namespace SceneMapNote

/// Where a task's link leads.
struct RouteTarget {
  enum class Type { Story = 1, Npc = 2, Button = 3, Instance = 4 };

  static RouteTarget from(const rt::Value& body) {
    return {static_cast<Type>(rt::toInt(body["type"])), rt::toInt(body["value"]), rt::toInt(body["mapID"])};
  }

  Type type{};
  int value = 0;  ///< The stage's or NPC's id.
  int mapID = 0;
};

}  // namespace kesra::scene
