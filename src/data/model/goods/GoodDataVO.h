#pragma once

#include <string>
#include <vector>

#include "data/model/BaseVO.h"
#include "mdata/Wire.h"

namespace rt {
class Bitmap;
}

namespace kesra {

struct ItemVO;

/// The values of `Item_Type` that have a list of their own in the bag.
namespace ItemType {
enum : int { kProp = 1, kStone = 2, kMaterial = 3, kChest = 4, kTreasure = 9 };
}

/// One stack of the bag, or an item made from the table for display.
struct GoodDataVO : BaseVO {
  struct Attribute {
    int attributeID = 0, attributeValue = 0;
    void fields(auto& io) { io(attributeID, attributeValue); }
  };

  // From the server.
  int id = 0;  ///< This stack.
  int itemID = 0;
  int owner = 0, state = 0, flag = 0;
  int maxNum = 0;  ///< The number of items in the stack.
  int experience = 0;
  double date = 0;
  int num = 0;  ///< The number of attributes.
  std::vector<Attribute> attributeArr;

  // From the item table.
  std::string name, desc, itemIcon;
  int type = 0, subType = 0, level = 0, quality = 0;
  double sell = 0;
  int useBagType = 0;
  int duiDie = 0;  ///< The stack limit.
  int shell_LV = 0;
  int prop_ID = 0;
  int treasureRank = -1;
  std::string use_Condition, bouns;

  // Treasures only: their property, now and one rank up.
  std::string treasureTypeName;
  std::string propDesc, propTipNum;
  int propNum = 0, propType = 0;
  int nextProp_ID = 0;
  std::string nextPropDesc, nextPropTipNum;
  int nextPropNum = -1, nextPropType = -1;
  int slotID = -1;

  // The windows' own.
  rt::Ref<rt::Bitmap> iconBd;
  int sellBoolean = 0;  ///< 1 when picked for selling.
  int sellWhere = 0;    ///< The place in the selling row, from 1.
  int sellNum = 0, useGoodsNum = 0, gzNum = 0, x = 0, y = 0;
  int personLv = 0, personID = -1;
  int bonusType = 0, yinbi = 0, jinyan = 0;
  double ybBalance = 0, jyBalance = 0;

  void fields(auto& io) {
    io(id, itemID, owner, state, flag, maxNum, experience, wire::i64(date), num, wire::repeat(attributeArr, num));
  }
  void readGoods(DataStream& stream) { wire::read(stream, *this); }

  /// The two halves of GoodsVO::readGoodsExcel; the second builds on the first.
  void takeItemColumns(const ItemVO& item);
  void takeTreasureColumns();
};

/// A stack as rewards and other replies carry it.
struct Goods : GoodDataVO {
  Goods() = default;
  explicit Goods(DataStream& stream) { readGoods(stream); }
};

using GoodsList = std::vector<rt::Ref<GoodDataVO>>;

}  // namespace kesra
