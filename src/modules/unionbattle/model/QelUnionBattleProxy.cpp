/*
 * Stores a turn record as the current one, copies its activity state into the role data, and then
 * sends that state out with the role's other battle state, followed by a second command without
 * data.
 */
#include "modules/unionbattle/model/QelUnionBattleProxy.h"

#include "data/model/daily/DailyEventStates.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "modules/unionbattle/model/UnionBattleNote.h"

namespace kesra::unionbattle {

void QelUnionBattleProxy::onRecieve_MSG_DB2F2C_REQUEST_UNION_BATTLE_RESULT(
    const rt::Ref<UnionBattleResultMessegeVo>& turn) {
  m_Data->m_CurrBattleResult = turn;
  const auto character = XMLHelper::getRoleData();
  // Without role data the turn is kept, but nothing is sent.
  if (!character) return;
  character->unionBattleResult = turn->activityState;
  sendCommand(UnionBattleNote::STATE,
              rt::make<DailyUnionBattleVO>(character->unionBattleResult, character->unionBattleState));
  sendCommand(UnionBattleNote::DAILY_ACTIVITY_STATE, {});
}

}  // namespace kesra::unionbattle
