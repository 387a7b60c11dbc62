#pragma once

#include "mdata/BasicVO.h"

// What the activity board is told about the timed events, each record under its `NOTE`.
namespace kesra {

struct DailyBossVO : BasicVO {
  static constexpr char NOTE[] = "world_boss_state";
  explicit DailyBossVO(int running = 0) : state(running) {}
  int state;  ///< 1 while it runs.
};

struct DailySiegeVO : BasicVO {
  static constexpr char NOTE[] = "siege_state";
  explicit DailySiegeVO(int running = 0) : state(running) {}
  int state;  ///< 1 while it runs.
};

struct DailyIslandsWarVO : BasicVO {
  static constexpr char NOTE[] = "islandsWar_state";
  explicit DailyIslandsWarVO(int running = 0) : state(running) {}
  int state;  ///< 1 while it runs; 2 closes the board.
};

struct DailyUnionBattleVO : BasicVO {
  static constexpr char NOTE[] = "union_battle_state";
  explicit DailyUnionBattleVO(int phase = 0, int signUp = 0) : result(phase), state(signUp) {}
  int result;  ///< 1 sign-up open, 2 closed, 3 fighting, 4 over.
  int state;   ///< 1 signed up, 2 not; -1 keeps the last known.
};

}  // namespace kesra
