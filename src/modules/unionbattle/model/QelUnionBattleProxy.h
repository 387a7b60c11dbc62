#pragma once

#include "modules/unionbattle/model/QelUnionBattleVO.h"
#include "ui/basic/BasicProxy.h"

namespace kesra::unionbattle {

/// Keeps the latest turn and tells the activity board and the main menu where the battle stands.
class QelUnionBattleProxy : public BasicProxy {
 public:
  static constexpr char NAME[] = "QelUnionBattleProxy";

  explicit QelUnionBattleProxy(rt::Ref<QelUnionBattleVO> state = rt::make<QelUnionBattleVO>())
      : BasicProxy(NAME, state), m_Data(std::move(state)) {}

  void onRecieve_MSG_DB2F2C_REQUEST_UNION_BATTLE_RESULT(const rt::Ref<UnionBattleResultMessegeVo>& turn);

  const rt::Ref<QelUnionBattleVO> m_Data;
};

}  // namespace kesra::unionbattle
