#pragma once

#include "data/model/BaseVO.h"
#include "data/model/reward/BonusResult.h"

namespace kesra {

/// The rewards of one wave of an idle fight, or of clearing its stage. They are read, not applied.
struct MonsterObjectListVO : BaseVO {
  /// With `tgk`, reads the entry of a cleared stage, which has no wave number.
  static rt::Ref<MonsterObjectListVO> readData(DataStream& stream, bool tgk = false) {
    auto entry = rt::make<MonsterObjectListVO>();
    wire::Reader io{stream};
    tgk ? entry->rewards(io) : entry->fields(io);
    return entry;
  }

  int mWave = 0;  ///< 0 for an empty entry and for a cleared stage.
  int Num = 0;
  BonusList list;

  void fields(auto& io) {
    io(mWave);
    if (mWave != 0) rewards(io);
  }

  /// A body may end before the count.
  void rewards(auto& io) {
    if (io.more()) io(wire::list(list));
    Num = static_cast<int>(list.size());
  }
};

}  // namespace kesra
