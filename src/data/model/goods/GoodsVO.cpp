/*
 * Keeps the bag's stacks in one full list and in lists by type that share the same records. A
 * record to be added or swapped in first gets its table fields, because the type found there
 * decides which lists are edited. Changes find a stack by its own id, while counting goes by
 * itemID.
 */
#include "data/model/goods/GoodsVO.h"

#include <algorithm>

#include "data/model/SharedList.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/App.h"

namespace kesra {
namespace {

constexpr std::pair<int, GoodsList GoodsVO::*> kTypeLists[] = {
    {ItemType::kProp, &GoodsVO::daojuArr},       {ItemType::kStone, &GoodsVO::baoshiArr},
    {ItemType::kMaterial, &GoodsVO::cailiaoArr}, {ItemType::kChest, &GoodsVO::baoxiangArr},
    {ItemType::kTreasure, &GoodsVO::baowuArr},
};

bool fillFromItemTable(const rt::Ref<GoodDataVO>& goods) {
  return static_cast<bool>(GoodsVO::readGoodsExcel(goods, XMLHelper::getData(ItemVO::kSheet, goods->itemID)));
}

}  // namespace

rt::Ref<GoodsVO> GoodsVO::getInstance() { return &rt::instance<GoodsVO>(); }

rt::Ref<GoodDataVO> GoodsVO::readGoodsExcel(const rt::Ref<GoodDataVO>& goods, const rt::Value& row) {
  // A map is taken for a raw row and converted; any other value must already hold an ItemVO.
  const rt::Ref<ItemVO> item = row.isMap() ? ItemVO::readData(row) : row.as<ItemVO>();
  if (!item) return {};
  goods->takeItemColumns(*item);
  if (row.isMap()) goods->sell = rt::toNumber(row["Sell_Price"]);  // ItemVO cuts the price to 32 bits
  if (goods->type == ItemType::kTreasure) goods->takeTreasureColumns();
  return goods;
}

rt::Ref<GoodDataVO> GoodsVO::idTransformationGoods(int itemID) {
  return readGoodsExcel(rt::make<GoodDataVO>(), XMLHelper::findData(ItemVO::kSheet, itemID));
}

GoodsList GoodsVO::backCurrentGoodsArr(const GoodsList& list, int page, int pageSize) {
  return pageOf(list, page, pageSize);
}

void GoodsVO::forListsOf(int type, const auto& edit) {
  edit(allgoodsArr);
  // A type without an entry in kTypeLists stands in the full list alone.
  for (const auto& [listType, list] : kTypeLists) {
    if (listType == type) edit(this->*list);
  }
}

void GoodsVO::addGoods(const rt::Ref<GoodDataVO>& goods, bool isAdd) {
  if (goods->maxNum < 1 || !fillFromItemTable(goods)) return;
  for (const auto& held : allgoodsArr) {
    if (held->id == goods->id && held->maxNum <= held->duiDie) {
      // With 5 held and 3 coming in, adding gives 8 and replacing gives 3.
      held->maxNum = isAdd ? held->maxNum + goods->maxNum : goods->maxNum;
      return;
    }
  }
  forListsOf(goods->type, [goods](GoodsList& list) { list.push_back(goods); });
}

void GoodsVO::removeGoods(int id, int count) {
  const auto found = std::ranges::find(allgoodsArr, id, &GoodDataVO::id);
  if (found == allgoodsArr.end()) return;
  // Erasing makes `found` invalid, so the record is held by a reference of its own.
  const rt::Ref<GoodDataVO> held = *found;
  // Of 5 held, a count of 2 leaves 3, while 0, 5 or 9 takes the stack out.
  if (count != 0 && count < held->maxNum) {
    held->maxNum -= count;
    return;
  }
  forListsOf(held->type, [id](GoodsList& list) {
    // Windows may have trimmed a list by type, so the stack can be absent from it.
    if (const auto entry = std::ranges::find(list, id, &GoodDataVO::id); entry != list.end()) list.erase(entry);
  });
}

void GoodsVO::changeGoodsData(const rt::Ref<GoodDataVO>& goods) {
  // Comes before the table lookup, so a stack can be removed even when its item has no row.
  if (goods->maxNum == 0) return removeGoods(goods->id, 0);
  if (!fillFromItemTable(goods)) return;
  forListsOf(goods->type, [goods](GoodsList& list) {
    for (auto& held : list) {
      // Swapping the reference in both lists keeps them on one record and leaves the order alone.
      if (held->id == goods->id) held = goods;
    }
  });
}

void GoodsVO::clear() {
  allgoodsArr.clear();
  for (const auto& [type, list] : kTypeLists) (this->*list).clear();
}

int GoodsVO::numberById(int itemID) const {
  int count = 0;
  for (const auto& held : allgoodsArr) {
    if (held->itemID == itemID) count += held->maxNum;
  }
  return count;
}

}  // namespace kesra
