#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/Object.h"

namespace kesra::fight {

/// Where a fight takes place: `battleSceneType`.
namespace BattleScene {
inline constexpr int kStage = 1, kArena = 2, kWorldBoss = 3, kSiege = 4, kWarReplay = 5, kIslandWar = 6, kCapture = 7,
                     kGuildBoss = 8;
}

/// How a fight was asked for: `typeSceneFastOnhook`.
enum class StartKind {
  Replay = 0,
  Arena = 1,
  Stage = 2,
  IslandWar = 4,
  Capture = 5,
  WorldBoss = 6,
  GuildBoss = 7,
  Siege = 8,
};

/// The start record: what was asked for, made anew for each fight.
struct FightStart : rt::Object {
  std::string msg;         ///< The request notification.
  std::string releaseMsg;  ///< The return notification.
  int battleSceneType = 0;
  StartKind typeSceneFastOnhook = StartKind::Replay;

  int stageID = 0, monsterID = 0;
  int rank = 0;                ///< Arena: the opponent.
  int round = 0;               ///< Siege.
  int roleId = 0;              ///< Island war: the target; 0 for anybody, negative when the record is already here.
  int type = 0, ontherId = 0;  ///< Capture: the action and the other character.
  std::int64_t fightID = 0;    ///< Replays.
  int sceneID = 0;             ///< A replay link's scene.
  bool bReplay = false;        ///< Opened from a replay link.
};

}  // namespace kesra::fight
