#pragma once

#include "ui/utils/MenuManageVO.h"

/// The names of the timed combat events' module.
namespace kesra::timedevent::TimedEventNote {

inline constexpr char COMMAND[] = "activity_init_cmd";  ///< Body: the module's container.
inline constexpr char MEDIATOR[] = "ActivityMediator";
inline constexpr char PROXY[] = "ActivityProxy";

inline constexpr char BOSS_LAYOUT[] = "com.quorin.swc.Boss";
inline constexpr char SIEGE_LAYOUT[] = "com.quorin.swc.Siege";
/// The guild battle's window is built from it too.
inline constexpr char ISLAND_LAYOUT[] = "com.quorin.swc.Scramble";

/// A relay for the main menu; the guild window hears the island ranking as `Msg20238::NOTE`.
inline constexpr char ISLAND_STATE[] =
    "msg20240";  ///< Body: a map with "playerSerialNum", "playerID", "open", "downTime".
/// The main menu answers by asking for the character's buffs.
inline constexpr char ROLE_BUFF[] = "Role_Buff";

}  // namespace kesra::timedevent::TimedEventNote

namespace kesra::timedevent {

/// The four events, as the bodies of "show" and "hide" with the key "activity" name them.
enum EventType : int { kWorldBoss = 1, kGuildBoss = 2, kSiege = 3, kIslandWar = 4 };

/// The main screen's layouts inside the events (keys of SceneSystem_SceneButton).
namespace EventScreen {
inline constexpr int kTown = MenuType::kTown, kBoss = MenuType::kEventBoss, kSiege = MenuType::kEventSiege,
                     kIsland = MenuType::kIslandWar, kFight = MenuType::kEventFight;
}

}  // namespace kesra::timedevent
