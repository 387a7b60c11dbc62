#pragma once

#include "runtime/core/Object.h"

namespace kesra {

/// The common base of wire and view records.
struct BaseVO : rt::Object {
  int playerSerialNum = 0;
  int playerID = 0;
  int messageID = 0;

  /// For records that hold resources.
  virtual void dispose() {}
};

}  // namespace kesra
