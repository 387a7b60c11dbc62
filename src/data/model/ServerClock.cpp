/*
 * Derives the server's time from one stored pair of readings, the server's and the client's at the
 * same moment.
 */
#include "data/model/ServerClock.h"

#include <cmath>

#include "data/model/ModelLocator.h"
#include "runtime/core/Clock.h"

namespace kesra {

void anchorServerClock(double serverTimeMs) {
  ModelLocator::getInstance()->setVO(ModelKey::TIME_OBJ,
                                     rt::ValueMap{{"FEPdate", serverTimeMs}, {"flashStartTime", rt::elapsedMs()}});
}

double serverNow() {
  const rt::Value anchor = ModelLocator::getInstance()->getVO(ModelKey::TIME_OBJ);
  if (anchor.isNone()) return NAN;
  // An anchor of 1000000 taken at 5000 elapsed gives 1003000 at 8000.
  return rt::toNumber(anchor["FEPdate"]) + (rt::elapsedMs() - rt::toNumber(anchor["flashStartTime"]));
}

}  // namespace kesra
