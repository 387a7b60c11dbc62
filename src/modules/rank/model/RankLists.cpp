/*
 * Finds a list by its activityID: 210 gives the last entry, 999 gives nullptr.
 */
#include "modules/rank/model/RankLists.h"

#include <algorithm>

namespace kesra::rank {

const RankList* findRankList(int activityID) {
  const auto found = std::ranges::find(kRankLists, activityID, &RankList::activityID);
  return found == std::end(kRankLists) ? nullptr : found;
}

}  // namespace kesra::rank
