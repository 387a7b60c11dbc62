#pragma once

#include <string>
#include <string_view>

#include "support/Overheard.h"
#include "support/driver/Driver.h"

namespace kesra::test {

/// A new captain's way through the palm island's stages, by the presses that a player makes. Every wait is for a
/// condition, so that the road plays on the game clock and on the wall clock alike.
class CaptainsRoad {
 public:
  explicit CaptainsRoad(Driver& player);

  /// From the town, or the chart where it was left, to the palm island's stage list.
  void openStageList();
  /// From the town or the chart: enters the stage of that title, clicks through its plot if one plays, beats its
  /// monsters one after the other and opens its box.
  void clearStage(std::string_view title);
  /// Enters the stage of that title from the list that shows.
  void enterStage(std::string_view title);
  /// Walks to the next monster, and watches the fight to its end.
  void beatTheNextMonster();
  /// Opens the box of a cleared stage, and follows the way on that the game offers after it: home to the town, or
  /// back to the island's stories.
  void openTheBox();

  /// Whether the town shows, with nothing in front of it.
  static bool inTown();

 private:
  void clickThroughThePlot();

  Driver& player_;
  const rt::Ref<Overheard> heard_ = rt::make<Overheard>();
  std::size_t fightsSeen_ = 0;
};

}  // namespace kesra::test
