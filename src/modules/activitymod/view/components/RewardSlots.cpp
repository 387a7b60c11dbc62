/*
 * Splits an activity's Bonus text into entries: "1:20,0,5;" gives one, kind 1 with the values 20,
 * 0 and 5.
 */
#include "modules/activitymod/view/components/RewardSlots.h"

#include "data/utils/XMLHelper.h"
#include "runtime/core/Text.h"

namespace kesra::activitymod {

std::vector<RewardEntry> activityRewards(int activityId) {
  std::vector<RewardEntry> entries;
  const std::string bonus = rt::toText(XMLHelper::findData(kActivitySheet, activityId)["Bonus"]);
  for (const std::string& part : rt::text::split(bonus, ";")) {
    // A closing semicolon leaves an empty part, which is no reward.
    if (part.empty()) continue;
    const auto halves = rt::text::split(part, ":");
    entries.push_back(
        {rt::toInt(halves[0]), halves.size() > 1 ? rt::text::split(halves[1], ",") : std::vector<std::string>()});
  }
  return entries;
}

}  // namespace kesra::activitymod
