#pragma once

#include "data/model/BaseVO.h"

namespace kesra {

/// Ties the server's clock to the client's at this moment. Once per run: a second call throws.
void anchorServerClock(double serverTimeMs);

/// The server's time in milliseconds; NaN before the handshake.
double serverNow();

/// A countdown on the server's clock, in milliseconds.
struct TimeVO : BaseVO {
  double startTime = 0;
  double totalTime = 0;

  /// Negative once the time is over.
  double timeLeft() const { return totalTime - (serverNow() - startTime); }
};

}  // namespace kesra
