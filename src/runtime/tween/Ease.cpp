#include "runtime/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace rt::ease {

double linear(double t) { return t; }

double quadIn(double t) { return t * t; }

double cubicIn(double t) { return t * t * t; }

double backIn(double t) {
  constexpr double kTenPercentOvershoot = 1.70158;
  return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

double elasticIn(double t) {
  constexpr double kPeriod = 0.3;
  return expoIn(t) * std::cos((t - 1) * 2 * std::numbers::pi / kPeriod);
}

double bounceIn(double t) {
  // One fall and three hops under the same gravity, each hop half as long as the one before.
  const double time = (1 - t) * 2.75;
  double peakTime = 0, halfLength = 1;
  while (time > peakTime + halfLength && halfLength > 0.125) {
    peakTime += halfLength * 1.5;
    halfLength /= 2;
  }
  return halfLength * halfLength - (time - peakTime) * (time - peakTime);
}

double circIn(double t) { return 1 - std::sqrt(1 - t * t); }

double expoIn(double t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }

}  // namespace rt::ease
