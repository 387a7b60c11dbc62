#pragma once

#include "data/model/reward/BonusResult.h"
#include "mdata/WireMessage.h"

namespace kesra::dailybonus {

inline constexpr int kClaimReply = 20213;

/// Claims the day's reward (`bonusType`: the login day) or the VIP gift (0).
struct Msg10213 {
  static constexpr int MSG_ID = 10213;
  static constexpr int kVipGift = 0;
  static rt::Ref<MessageVO> createMsg(int bonusType) { return wire::message(MSG_ID, 0, 0, bonusType); }
};

/// The answer: which reward was claimed (`type` before `result`) and what it brought.
struct Msg20213 : wire::Record<Msg20213> {
  static constexpr unsigned kSuccess = 0;

  unsigned sn = 0, roleId = 0, type = 0, result = 0, bonusNum = 0;
  BonusList bonusList;

  void fields(auto& io) { io(sn, roleId, type, result, bonusNum, wire::repeat(bonusList, bonusNum)); }
};

}  // namespace kesra::dailybonus
