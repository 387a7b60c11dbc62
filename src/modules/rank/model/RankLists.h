#pragma once

#include <string_view>

namespace kesra::rank {

/// The lists of the ranking window and how each shows its value.
struct RankList {
  int activityID;
  /// The element of the column title.
  std::string_view title;
  enum class Columns { None, Value, PartnerAndValue, Ship } columns;
  /// What the view button of a row shows: 2 partners, 3 the ship, 4 treasures, 0 no button.
  int view;
};

inline constexpr RankList kRankLists[] = {
    {138, "dengji", RankList::Columns::None, 2},
    {139, "zongzhanli", RankList::Columns::Value, 2},
    {140, "zhandouli", RankList::Columns::PartnerAndValue, 2},
    {141, "haizeichuan", RankList::Columns::Ship, 3},
    {142, "yishishenbing", RankList::Columns::Value, 4},
    {143, "shayin", RankList::Columns::Value, 0},
    {144, "tanbao", RankList::Columns::Value, 0},
    {209, "jjc", RankList::Columns::Value, 2},
    {210, "jjc", RankList::Columns::Value, 2},
};

/// Empty for an id that is not one of the nine.
const RankList* findRankList(int activityID);

}  // namespace kesra::rank
