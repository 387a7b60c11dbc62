#pragma once

#include <algorithm>
#include <vector>

#include "data/model/idle/MonsterObjectListVO.h"

namespace kesra {

/// The rewards of one bout of an idle fight.
struct GameHangUpBonus : rt::Object {
  static rt::Ref<GameHangUpBonus> readData(DataStream& stream) { return wire::read<rt::Ref<GameHangUpBonus>>(stream); }

  int dNum = 0;                                           ///< The bout's number.
  std::vector<rt::Ref<MonsterObjectListVO>> monsterList;  ///< The waves that brought anything.
  int mNum = 0;
  rt::Ref<MonsterObjectListVO> gkList;  ///< For clearing the stage; empty when that brought nothing.
  int gkNum = 0;

  void fields(auto& io) {
    io(dNum, wire::list(monsterList));
    const auto stage = gkList ? gkList : rt::make<MonsterObjectListVO>();
    stage->rewards(io);
    if (!io.reading) return;
    std::erase_if(monsterList, [](const auto& wave) { return wave->Num == 0; });
    mNum = static_cast<int>(monsterList.size());
    gkNum = stage->Num;
    if (gkNum > 0) gkList = stage;
  }
};

/// The state of an idle fight, with the bouts that the server has not reported before.
struct GameHangUp : rt::Object {
  /// The values of `state`.
  enum : int { kRunning = 0, kEnded = 1, kEndedWithoutResults = 2 };

  static rt::Ref<GameHangUp> readData(DataStream& stream) { return wire::read<rt::Ref<GameHangUp>>(stream); }

  int uid = 0;
  int gkid = 0;                           ///< The stage.
  double startTime = 0, currentTime = 0;  ///< Milliseconds of the server's clock.
  int allNum = 0;                         ///< Bouts ordered.
  int overNum = 0;                        ///< Bouts finished; never more than were ordered.
  int state = kRunning;
  int len = 0;
  std::vector<rt::Ref<GameHangUpBonus>> gameHangUpBonus;

  void fields(auto& io) {
    io(uid, gkid, wire::i64(startTime), wire::i64(currentTime), allNum, overNum, state);
    if (state != kEndedWithoutResults) io(wire::list(gameHangUpBonus));
    if (!io.reading) return;
    overNum = std::min(overNum, allNum);
    len = static_cast<int>(gameHangUpBonus.size());
  }
};

}  // namespace kesra
