/*
 * One seed settles the host's seed, the build by its parity and the place by its remainder, so
 * KESRA_SEEDS can replay a single run.
 */
#include "SeededJourney.h"

#include <cstdio>
#include <cstdlib>

namespace kesra::test {

testing::internal::ParamGenerator<int> SeededJourney::seeds() {
  int first = 1, last = 5;
  const char* range = std::getenv("KESRA_SEEDS");
  // A lone "7" fills only `first`, so `last` follows it and one seed runs; text with no leading
  // number keeps 1 to 5.
  if (range && std::sscanf(range, "%d-%d", &first, &last) == 1) last = first;
  // Range excludes its end: seeds 1 to 5 need Range(1, 6).
  return testing::Range(first, last + 1);
}

int SeededJourney::steps(int usual) {
  const char* wanted = std::getenv("KESRA_STEPS");
  return wanted ? std::atoi(wanted) : usual;
}

SeededJourney::SeededJourney() { host.seed = GetParam(); }

// The places after the roster are visited from the town only.
SeededJourney::Place SeededJourney::place() const { return Place(GetParam() % (int(Place::Roster) + 1)); }

void SeededJourney::logIn() { player.logIn(isTouch() ? Scenario::Veteran : Scenario::MouseVeteran); }

void SeededJourney::goTo(Place place) { test::goTo(player, isTouch(), place); }

void SeededJourney::leave(Place place) { test::leave(player, place); }

}  // namespace kesra::test
