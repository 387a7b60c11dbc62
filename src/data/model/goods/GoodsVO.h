#pragma once

#include "data/model/goods/GoodDataVO.h"
#include "runtime/core/Value.h"

namespace kesra {

/// The bag. The server decides every count; replies report the stacks that changed. Whatever does not fit (an item
/// without a row, a stack that is not held) is passed over.
class GoodsVO : public rt::Object {
 public:
  static rt::Ref<GoodsVO> getInstance();

  static rt::Ref<GoodDataVO> readGoodDataVO(DataStream& stream) { return wire::read<rt::Ref<GoodDataVO>>(stream); }
  /// Fills the table fields from a raw item row or an ItemVO and returns `goods`; empty for anything else.
  static rt::Ref<GoodDataVO> readGoodsExcel(const rt::Ref<GoodDataVO>& goods, const rt::Value& row);
  /// An item for display; empty when the table lacks the id.
  static rt::Ref<GoodDataVO> idTransformationGoods(int itemID);
  /// Pages count from 1.
  static GoodsList backCurrentGoodsArr(const GoodsList& list, int page, int pageSize);

  /// A stack that is held takes the new count, or has it added, and keeps its other fields. Any other is appended.
  void addGoods(const rt::Ref<GoodDataVO>& goods, bool isAdd = false);
  /// A count of 0 takes the whole stack.
  void removeGoods(int id, int count = 1);
  /// Puts the record in place of the held one with its id; a count of 0 removes that.
  void changeGoodsData(const rt::Ref<GoodDataVO>& goods);
  /// Empties every list, before a full listing.
  void clear();

  /// The count over all stacks of an item.
  int numberById(int itemID) const;
  int backGoodsNum(int itemID) const { return numberById(itemID); }

  /// In the order of adding. The lists by type hold the same records; windows sort and trim them in place.
  GoodsList allgoodsArr;
  GoodsList daojuArr;     ///< ItemType::kProp
  GoodsList baoshiArr;    ///< ItemType::kStone
  GoodsList cailiaoArr;   ///< ItemType::kMaterial
  GoodsList baoxiangArr;  ///< ItemType::kChest
  GoodsList baowuArr;     ///< ItemType::kTreasure

 private:
  /// Calls `edit` with each list in which an item of that type stands.
  void forListsOf(int type, const auto& edit);
};

}  // namespace kesra
