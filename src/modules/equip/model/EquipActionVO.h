#pragma once

#include <vector>

#include "data/model/BaseVO.h"
#include "data/model/equip/EquipVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "runtime/core/Value.h"

namespace kesra::equip {

/// What a workshop window asks its module to do. The window fills the fields of its action and hands the record to
/// the callback that the module gave it.
struct EquipActionVO : BaseVO {
  enum Type : int {
    kStrengthen = 4,
    kInherit = 5,
    kOpenBatch = 6,
    kRefine = 7,
    kBatchRefine = 8,
    kReplace = 9,
    kLoadStoneIcons = 11,
    kRemoveStone = 12,
    kInlayStone = 13,
    kLoadMergeIcon = 14,
    kMerge = 15,
    kMergeAll = 16,
    kClearCooldown = 17,
    kQualityUp = 18,
  };

  int type = 0;
  int id = 0;  ///< A goods record, a chosen result or a partner, by action.
  int equipId = 0;
  int partnerId = 0;
  int isUpMax = 0;
  std::vector<int> isCheck;  ///< Strengthening: the three options. Inheritance: the four ids.
  int isHerit = 0;
  int succiType = 0;  ///< Refining: 0 normal, 1 directional, 2 weapon skill.
  rt::Ref<EquipVO> equipVO;
  std::vector<rt::Ref<EquipInlay>> stoneList;
  int cardNotch = 0;
  rt::Value obj;  ///< An item row.
  rt::Ref<GoodDataVO> goodDataVO;
  int selectLevel = 0;
  int num = 0;
  int batchStyle = 1;
  int isDirect = 0;
  int isRemoveAll = 0;
};

}  // namespace kesra::equip
