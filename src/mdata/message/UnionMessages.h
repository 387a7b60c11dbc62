#pragma once

#include "mdata/WireMessage.h"
#include "runtime/core/App.h"

namespace kesra {

/// Builds the guild's requests; the caller sends them.
class UnionServe : public rt::Object {
 public:
  static constexpr int kApplicants = 0, kOfficers = 2;

  static rt::Ref<UnionServe> getInstance() { return &rt::instance<UnionServe>(); }

  /// Asks for a guild's record.
  rt::Ref<MessageVO> sendCatchUnionData(int unionID) const { return wire::message(10103, 0, unionID); }
  /// Asks for the members who hold a post.
  rt::Ref<MessageVO> sendPositionCatchUnionList(int unionID, int position) const {
    return wire::message(10211, 0, unionID, position);
  }
};

/// Asks for the state of the guild boss.
struct Msg10261 {
  static rt::Ref<MessageVO> createMsg() { return wire::message(10261, 0, 0); }
};

/// The state of the guild boss, as the map that travels on under `NOTE`. "isBoss" is 1 while the boss is summoned.
struct Msg20261 {
  static constexpr char NOTE[] = "msg20261";

  static rt::Value readMsg20261(DataStream& body) {
    rt::ValueMap state;
    for (const char* key : {"palyerSerialNum", "roleId", "isBoss", "summonNum", "atBossNum"}) {
      state.set(key, wire::read<std::uint32_t>(body));
    }
    return state;
  }
};

/// Asks for the two daily guild bonuses.
struct Msg10333 {
  static rt::Ref<MessageVO> createMsg() { return wire::message(10333, 0, 0); }
};

/// The bonus by guild level and the one by the member's own contribution.
struct Msg20333 : BasicVO {
  static constexpr char NOTE[] = "Msg20333";
  static constexpr int kClaimable = 1, kClaimed = 2;

  int m_ConnectSerial = 0, m_CharID = 0;
  int m_bUnionBonus = 0, m_bPlayerBonus = 0;

  explicit Msg20333(DataStream& body) { wire::read(body, m_ConnectSerial, m_CharID, m_bUnionBonus, m_bPlayerBonus); }
};

}  // namespace kesra
