#pragma once

#include "data/model/reward/BonusResult.h"
#include "mdata/WireMessage.h"
#include "runtime/core/Property.h"

namespace kesra {

/// Asks which of the day's rewards can be claimed; push 30214 answers.
struct Msg10214 {
  static rt::Ref<MessageVO> createMsg(int roleID) { return wire::message(10214, 0, roleID); }
};

/// The day's rewards. The player information module passes it on under `NOTE`.
struct Msg30214 : BasicVO {
  static constexpr char NOTE[] = "msg30214";
  static constexpr int kClaimable = 1;

  int sn = 0, roleID = 0;
  rt::Property<int> canReward, canVipReward, canMRankReward;
  int dayNumLogin = 0;  ///< The day of the five-day chain, from 1.

  void fields(auto& io) { io(sn, roleID, canReward, canVipReward, canMRankReward, dayNumLogin); }
};

/// The answer to claiming the military rank's salary, passed on under `NOTE` whatever its result.
struct Msg20207 : BasicVO {
  static constexpr char NOTE[] = "msg20207";

  int sn = 0, roleID = 0, result = 0, rewardNum = 0;
  BonusList rewardList;

  void fields(auto& io) { io(sn, roleID, result, rewardNum, wire::repeat(rewardList, rewardNum)); }
};

}  // namespace kesra
