#pragma once

#include <vector>

#include "mdata/WireMessage.h"

namespace kesra::info {

inline constexpr int kPromotionReply = 20206, kSalaryReply = 20207, kDailyState = 30214, kExploitPush = 30227;

/// Asks for promotion to a rank.
struct Msg10206 {
  static rt::Ref<MessageVO> createMsg(int rank, int roleID) { return wire::message(10206, 0, roleID, rank); }
};

/// The rank after a promotion asked for. The powers are read and not used: the client sums its own.
struct Msg20206 {
  struct Power {
    int partnerId = 0, power = 0;
    void fields(auto& io) { io(partnerId, power); }
  };
  int sn = 0, roleId = 0, roleMilitaryRank = 0, result = 0;
  double exploit = 0;
  std::vector<Power> powerArr;
  int generalPower = 0;
  void fields(auto& io) {
    io(sn, roleId, roleMilitaryRank, result, wire::i64(exploit), wire::list(powerArr), generalPower);
  }
};

/// Claims the rank's daily salary; the role id is not sent.
struct Msg10207 {
  static rt::Ref<MessageVO> createMsg() { return wire::message(10207, 0, 0); }
};

/// The character's bounty and rank as the server has them now.
struct Msg30227 {
  int sn = 0, roleId = 0;
  double exploit = 0;
  int militaryRank = 0;
  void fields(auto& io) { io(sn, roleId, wire::i64(exploit), militaryRank); }
};

}  // namespace kesra::info
