#pragma once

#include <string>
#include <vector>

#include "mdata/BasicVO.h"
#include "runtime/core/Value.h"

namespace kesra {
struct Msg20297;
struct Msg20298;
}  // namespace kesra

namespace kesra::turnplate {

/// What the wheel knows. It outlives every window, and is shared by the two wheels.
struct TurnPlateVO : BasicVO {
  /// The last replies of the wheel opened last.
  rt::Ref<Msg20297> m_CurrMsg20297;
  rt::Ref<Msg20298> m_CurrMsg20298;
  /// Whether the rewards of that result are still to be applied.
  bool m_bRewardPending = false;
  /// The tier: an `ErnieBonus_ErnieBonus` row; none until one has held.
  rt::Value m_CurrErnieInfo;
  /// The tier's prizes, by `id`; slot i shows row i.
  std::vector<rt::Value> m_BonusList;
  /// The slot of the last prize won.
  int m_CurrSelectIndex = 0;
  int m_ActivityID = 0;
  int m_CurrFreeNum = 0;
  int m_FreeTimeRenewInterval = 0;  ///< Milliseconds until a free spin comes back.
  int m_FreeTimeLimit = 0;
  /// Set at each opening; the slots are drawn once this opening's list has come.
  bool m_bUpdateBonusList = false;
  /// Whether a list of the wheel opened last has come since it opened.
  bool m_bListSinceOpening = false;
  std::string m_CurrActivityStr;
};

}  // namespace kesra::turnplate
