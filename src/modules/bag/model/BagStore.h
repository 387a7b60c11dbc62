#pragma once

#include "data/model/goods/GoodDataVO.h"

namespace kesra::bag {

/// What the bag's replies change in the bag model, window or not.
namespace BagStore {

/// The held stack with the record's id takes its count; a count of 0 takes the stack out of every list. A record
/// that is not held changes nothing.
void writeCount(const GoodDataVO& changed);
void writeCounts(const GoodsList& changed);
/// Puts the five tab lists in the bag's orders.
void sortLists();
/// The tab list of a tab, 1 to 5.
GoodsList& tabList(int goodsType);

}  // namespace BagStore

}  // namespace kesra::bag
