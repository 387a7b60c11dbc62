#pragma once

#include "mdata/BasicVO.h"
#include "mdata/WireMessage.h"

namespace kesra {

/// Another player's ship, as the ranking's view asks for it and the ship window shows it.
struct Msg20349 : BasicVO {
  static constexpr int MSG_ID = 20349;
  static constexpr int kRequest = 10349;

  int sn = 0, roleID = 0, result = 0, shipID = 0, shipLv = 0;
  double shipExp = 0;

  void fields(auto& io) { io(sn, roleID, result, shipID, shipLv, wire::i64(shipExp)); }
};

}  // namespace kesra
