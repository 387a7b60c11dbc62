#pragma once

#include "mdata/WireMessage.h"

namespace kesra {

/// The stage of the cross-server war, and the player's part in it.
struct M20318 : wire::Record<M20318> {
  static constexpr int kId = 20318;

  int playerSerialNum = 0, playerID = 0;
  int stateID = 0;
  bool isSignUp = false;
  double time = 0;  ///< Milliseconds until the war's next step.
  int isSign = 0;   ///< 0 while the war is open to the player.

  void fields(auto& io) {
    int signedUp = isSignUp;
    io(playerSerialNum, playerID, stateID, signedUp, wire::i64(time), isSign);
    isSignUp = signedUp == 1;
  }
};

/// The war has entered another stage.
struct M30256 : wire::Record<M30256> {
  static constexpr int kId = 30256;

  int stateID = 0;
  double time = 0;

  void fields(auto& io) { io(wire::skip<4>, stateID, wire::i64(time)); }
};

}  // namespace kesra
