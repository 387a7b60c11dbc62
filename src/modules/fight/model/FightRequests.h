#pragma once

#include <span>
#include <string_view>

#include "modules/fight/model/FightStart.h"

/// The nine start requests. Each is asked for by a notification of its name, whose body is the start record.
namespace kesra::fight::FightRequest {

inline constexpr char STAGE[] = "send_MSG_C2F2DB_PVE_GAME_START";
inline constexpr char ARENA[] = "send_C2F2DBPVPGameStartMessage";
inline constexpr char WORLD_BOSS[] = "send_MSG_WORLD_BOSS_GAME_START";
inline constexpr char SIEGE[] = "send_MSG_SIEGE_GAME_START";
inline constexpr char CAPTURE[] = "send_MSG_ROB_GAME_START";
inline constexpr char ISLAND_WAR[] = "send_Islands_start_game";
inline constexpr char GUILD_BOSS[] = "send_ShipBoss_start_game";
inline constexpr char REPLAY[] = "send_MSG_C2F2DB_GET_BATTLE_BY_ID";
inline constexpr char CROSS_SERVER_REPLAY[] = "send_MSG_C2F2DB_GET_BATTLE_BY_ID2";

// The message ids that MsgID does not name.
inline constexpr int kSiegeRefusal = 20204;
inline constexpr int kIslandWarRequest = 10237, kIslandWarRefusal = 20237;
inline constexpr int kCaptureRequest = 10247, kCaptureReply = 20247;
inline constexpr int kGuildBossRequest = 10266, kGuildBossRefusal = 20266;

struct Sender {
  std::string_view name;
  void (*send)(const FightStart& start);
};

std::span<const Sender> senders();

}  // namespace kesra::fight::FightRequest
