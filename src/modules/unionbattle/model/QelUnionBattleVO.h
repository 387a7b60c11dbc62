#pragma once

#include <cstdint>

#include "modules/unionbattle/model/UnionBattleMessages.h"

namespace kesra::unionbattle {

/// What outlives the battle window: the latest turn, the view it was opened in, the turn played last, the replay.
struct QelUnionBattleVO : BasicVO {
  /// Replaced by every turn record; none before the first.
  rt::Ref<UnionBattleResultMessegeVo> m_CurrBattleResult;
  bool m_bLookingForReport = false;
  /// The scene that a replay from the report goes back to.
  std::int32_t m_PrevSceneID = 0;
  /// The turn whose playback has been applied; -1 for none.
  std::int32_t m_CurrPlayEndTurn = -1;
  bool m_bInLookingFight = false;
};

}  // namespace kesra::unionbattle
