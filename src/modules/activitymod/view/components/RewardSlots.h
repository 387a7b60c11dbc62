#pragma once

#include <string>
#include <vector>

#include "runtime/display/Node.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::activitymod {

inline constexpr char kActivitySheet[] = "Activity_ActivityInfo";

/// One entry of an activity's reward list: "8:3001,0,5" is the kind 8 with three values.
struct RewardEntry {
  int kind = 0;
  std::vector<std::string> values;

  std::string value(std::size_t index) const { return index < values.size() ? values[index] : std::string(); }
};

/// The windows double the places that their own code sets on a large screen.
inline double codeScale() { return isLargeScreen() ? 2 : 1; }
/// A partner's portrait that a window puts into a slot of its layout. The large screen's slots are twice the size
/// and the counts stand at doubled places; the icon helper doubles the item icons there itself, while a portrait
/// comes at the size of its file.
inline void scaleRewardIcon(rt::Node& icon) { icon.setScale(codeScale()); }

/// The entries of the `Bonus` of an activity's row; none without a row.
std::vector<RewardEntry> activityRewards(int activityId);

}  // namespace kesra::activitymod
