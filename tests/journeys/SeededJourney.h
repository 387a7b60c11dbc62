#pragma once

#include <random>

#include "Places.h"
#include "support/driver/Journey.h"

namespace kesra::test {

/// A journey that is run once for each seed. The seed picks the build and the place, so ten in a row meet every pair.
class SeededJourney : public Journey, public testing::WithParamInterface<int> {
 public:
  /// The seeds 1 to 5, or the range that KESRA_SEEDS gives ("1-200").
  static testing::internal::ParamGenerator<int> seeds();

 protected:
  using Place = test::Place;

  SeededJourney();

  Place place() const;
  bool isTouch() const { return GetParam() % 2 == 1; }
  void logIn();
  /// From the town.
  void goTo(Place place);
  /// Back to the town, from the chart, the fight or a window.
  void leave(Place place);

  /// KESRA_STEPS if it is set.
  static int steps(int usual);
  /// From 0 to `count` - 1.
  int roll(std::size_t count) { return int(dice() % count); }
  const auto& oneOf(const auto& choices) { return choices[roll(std::size(choices))]; }

  std::mt19937 dice{unsigned(GetParam())};
};

}  // namespace kesra::test
