/*
 * Declares the basic curves and builds mirrored and two-sided forms from them at compile time,
 * each an ordinary function that fits the pointer type.
 */
#pragma once

namespace rt {

/// Maps the share of the time gone (0 to 1) to the share of the way gone.
using Ease = double (*)(double);

namespace ease {

double linear(double t);
double quadIn(double t);
double cubicIn(double t);
double backIn(double t);
double elasticIn(double t);
double bounceIn(double t);
double circIn(double t);
double expoIn(double t);

// Turns the curve around in time and distance: quadOut at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
template <Ease In>
double out(double t) {
  return 1 - In(1 - t);
}
template <Ease In>
double inOut(double t) {
  return t < 0.5 ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

inline constexpr Ease quadOut = out<quadIn>, quadInOut = inOut<quadIn>;
inline constexpr Ease cubicOut = out<cubicIn>, cubicInOut = inOut<cubicIn>;
inline constexpr Ease backOut = out<backIn>, backInOut = inOut<backIn>;
inline constexpr Ease elasticOut = out<elasticIn>, elasticInOut = inOut<elasticIn>;
inline constexpr Ease bounceOut = out<bounceIn>, bounceInOut = inOut<bounceIn>;
inline constexpr Ease circOut = out<circIn>, circInOut = inOut<circIn>;
inline constexpr Ease expoOut = out<expoIn>, expoInOut = inOut<expoIn>;

}  // namespace ease
}  // namespace rt
