#pragma once

#include <string>
#include <vector>

#include "mdata/Wire.h"

namespace kesra {

/// The player's account. The first one that has a character is stored under ModelKey::ACCOUNT_DATA.
struct CMD_MSG_Account : rt::Object {
  static rt::Ref<CMD_MSG_Account> readData(DataStream& stream) { return wire::read<rt::Ref<CMD_MSG_Account>>(stream); }

  int accountID = 0, platformID = 0, GMLvl = 0;
  int wallow = 0;      ///< The anti-addiction flag.
  double tickets = 0;  ///< Become the character's VIP points.
  std::string accountName;
  int roleLen = 0;
  std::vector<int> roleArray;
  int serverID = 0;  ///< Follows the record in the push.

  void fields(auto& io) {
    io(accountID, platformID, GMLvl, wallow, wire::i64(tickets), wire::text<32>(accountName));
    io(roleLen, wire::repeat(roleArray, roleLen));
  }
};

}  // namespace kesra
