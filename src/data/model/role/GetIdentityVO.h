#pragma once

#include "mdata/Wire.h"
#include "runtime/core/Property.h"

namespace kesra {

/// The player's standing in the capture game, with the day's counts. The stored one is only ever changed in place.
struct GetIdentityVO : rt::Object {
  /// The values of `identity`, which is 0 before the first reply.
  enum : int { kCaptive = 1, kFree = 2, kMaster = 3 };

  /// Reads the body that follows the reply's two head words.
  static rt::Ref<GetIdentityVO> readData(DataStream& stream) { return wire::read<rt::Ref<GetIdentityVO>>(stream); }

  rt::Property<int> playerSerialNum, playerID;
  rt::Property<int> identity;
  rt::Property<int> exp;  ///< Gained from captives.
  rt::Property<int> arrestCount, rescueCount, resistanceCount, helpCount, interactionCount;
  rt::Property<int> arrestRefreshCount, ransomCount;
  rt::Property<double> expirationTime;  ///< When this identity ends, on the server's clock.
  rt::Property<int> captureCount;       ///< Attempts bought.
  int pressCount = 0, smokedryCount = 0;

  void fields(auto& io) {
    io(identity, exp, arrestCount, rescueCount, resistanceCount, helpCount, interactionCount, arrestRefreshCount,
       ransomCount, wire::i64(expirationTime), captureCount, pressCount, smokedryCount);
  }
};

}  // namespace kesra
