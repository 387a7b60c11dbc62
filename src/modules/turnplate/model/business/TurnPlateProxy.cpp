/*
 * Keeps the shared wheel record in step with the two replies. A list picks the tier and its
 * prizes, and a later result is matched against those prizes to find the slot. The rewards of a
 * good result wait in the stored message until applyPendingRewards shows them, so that the prize
 * is not given away while the wheel still turns.
 */
#include "modules/turnplate/model/business/TurnPlateProxy.h"

#include <algorithm>

#include "data/model/activity/ErnieMessages.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/turnplate/model/business/TurnPlateTiers.h"
#include "modules/turnplate/model/vo/TurnPlateVO.h"

namespace kesra::turnplate {

TurnPlateProxy::TurnPlateProxy() : Proxy(NAME), m_Data(rt::make<TurnPlateVO>()) { data = m_Data; }

void TurnPlateProxy::onRecieve(const rt::Ref<Msg20297>& list) {
  ValtekDebug::log(list->toString());
  TurnPlateVO& state = *m_Data;
  // The two wheels share this record, so a reply for the one that was not opened last is dropped.
  if (list->activityID != state.m_ActivityID) return;
  state.m_CurrMsg20297 = list;
  state.m_bListSinceOpening = true;
  // When no tier holds, the row chosen before stays and its prizes are read again.
  if (const rt::Value tier = TurnPlateTiers::chooseTier(state.m_CurrActivityStr, *list)) state.m_CurrErnieInfo = tier;
  if (state.m_CurrErnieInfo) state.m_BonusList = TurnPlateTiers::prizesOf(state.m_CurrErnieInfo);
  state.m_CurrFreeNum = list->freeNum;
}

void TurnPlateProxy::onRecieve(const rt::Ref<Msg20298>& result) {
  ValtekDebug::log(result->toString());
  TurnPlateVO& state = *m_Data;
  if (result->activityID != state.m_ActivityID) return;
  // This has to come before the stored result is replaced: rewards still waiting are read from it
  // and would be lost.
  applyPendingRewards();
  state.m_CurrMsg20298 = result;
  if (result->result != ErnieResult::Result_OK) return;

  state.m_bRewardPending = true;
  role()->silver = result->yinbi;
  role()->gold = result->jinbi;
  // Each record carries the count that is left of its stack; none left takes the stack out of the bag.
  for (const auto& goods : result->consumeGoodsArr) GoodsVO::getInstance()->changeGoodsData(goods);
  const auto won = std::ranges::find_if(
      state.m_BonusList, [&](const rt::Value& prize) { return rt::toInt(prize["id"]) == result->rewardId; });
  // The index in the prize list is also the slot, so winning the third prize gives 2. An id that
  // is not in the list leaves the index as it was.
  if (won != state.m_BonusList.end()) state.m_CurrSelectIndex = static_cast<int>(won - state.m_BonusList.begin());
}

void TurnPlateProxy::applyPendingRewards() {
  TurnPlateVO& state = *m_Data;
  if (!state.m_bRewardPending || !state.m_CurrMsg20298) return;
  // Cleared first, so a second call does nothing until another good result has come.
  state.m_bRewardPending = false;
  Msg20298& result = *state.m_CurrMsg20298;
  BonusResult::showBonusRtips(result.rewardArr);
  result.rewardArr.clear();
  role()->giftGold = result.lijin;
}

}  // namespace kesra::turnplate
