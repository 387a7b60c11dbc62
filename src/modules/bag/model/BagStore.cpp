/*
 * Applies count changes to the stacks held in GoodsVO, and sorts and hands out its tab lists.
 * Everything works on the one shared GoodsVO instance, so a change here is seen by every user of
 * those lists.
 */
#include "modules/bag/model/BagStore.h"

#include <algorithm>

#include "data/model/goods/GoodsVO.h"

namespace kesra::bag::BagStore {
namespace {

bool byItemIdDown(const rt::Ref<GoodDataVO>& a, const rt::Ref<GoodDataVO>& b) { return a->itemID > b->itemID; }

/// Quality compares as text, highest first; then the item id, lowest first.
bool byQualityText(const rt::Ref<GoodDataVO>& a, const rt::Ref<GoodDataVO>& b) {
  // Text order differs from number order: quality 9 comes before 10, because "9" is greater than
  // "1".
  const std::string first = std::to_string(a->quality), second = std::to_string(b->quality);
  if (first != second) return first > second;
  return a->itemID < b->itemID;
}

// Higher treasureRank first, then lower subType, then higher shell_LV.
bool byTreasureRank(const rt::Ref<GoodDataVO>& a, const rt::Ref<GoodDataVO>& b) {
  if (a->treasureRank != b->treasureRank) return a->treasureRank > b->treasureRank;
  if (a->subType != b->subType) return a->subType < b->subType;
  return a->shell_LV > b->shell_LV;
}

}  // namespace

void writeCount(const GoodDataVO& changed) {
  const auto bag = GoodsVO::getInstance();
  const auto held = std::ranges::find(bag->allgoodsArr, changed.id, &GoodDataVO::id);
  if (held == bag->allgoodsArr.end()) return;
  if (changed.maxNum == 0) return bag->removeGoods(changed.id, 0);
  (*held)->maxNum = changed.maxNum;
}

void writeCounts(const GoodsList& changed) {
  for (const auto& record : changed) writeCount(*record);
}

// The sorts are stable, so stacks that compare equal keep their present order.
void sortLists() {
  const auto bag = GoodsVO::getInstance();
  std::ranges::stable_sort(bag->baoxiangArr, byItemIdDown);
  std::ranges::stable_sort(bag->cailiaoArr, byItemIdDown);
  std::ranges::stable_sort(bag->daojuArr, byQualityText);
  std::ranges::stable_sort(bag->baoshiArr, byItemIdDown);
  std::ranges::stable_sort(bag->baowuArr, byTreasureRank);
}

// Returns the live list, not a copy. Tab 1 and any number outside 2 to 5 give baoxiangArr.
GoodsList& tabList(int goodsType) {
  const auto bag = GoodsVO::getInstance();
  switch (goodsType) {
    case 2:
      return bag->cailiaoArr;
    case 3:
      return bag->daojuArr;
    case 4:
      return bag->baoshiArr;
    case 5:
      return bag->baowuArr;
    default:
      return bag->baoxiangArr;
  }
}

}  // namespace kesra::bag::BagStore
