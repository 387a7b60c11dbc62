#pragma once

#include <string>
#include <vector>

namespace kesra::activitymod {

inline constexpr char kActivitySheet[] = "Activity_ActivityInfo";

/// One entry of an activity's reward list: "8:3001,0,5" is the kind 8 with three values.
struct RewardEntry {
  int kind = 0;
  std::vector<std::string> values;

  std::string value(std::size_t index) const { return index < values.size() ? values[index] : std::string(); }
};

/// The entries of the `Bonus` of an activity's row; none without a row.
std::vector<RewardEntry> activityRewards(int activityId);

}  // namespace kesra::activitymod
