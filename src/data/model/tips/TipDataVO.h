#pragma once

#include <string>
#include <vector>

#include "data/model/BaseVO.h"
#include "runtime/core/Value.h"

namespace kesra {

/// The kinds of tip, with the payload of each.
namespace TipKind {
enum : int {
  kEquipment = 1,      ///< EquipVO
  kGoods = 2,          ///< GoodDataVO
  kTrainingPoint = 3,  ///< The training module's record.
  kGuild = 4,          ///< TipsVOType4
  kText = 5,           ///< SimpleTipsVO
  kFood = 6,           ///< The feast module's record.
  kMonster = 7,        ///< MonsterTipVO
  kTreasure = 9,       ///< GoodDataVO
};
}

/// What a widget holds in its `obj` to have a tooltip.
struct TipDataVO : BaseVO {
  TipDataVO() = default;
  TipDataVO(int kind, rt::Value payload) : type(kind), data(std::move(payload)) {}

  int type = 0;
  rt::Value data;
  bool isfinal = false;  ///< With the kind, picks the tip window's list for the widget.
  int gzNum = 0;         ///< The widget's slot in a grid of items.
  int tipsWidth = 0;     ///< 0 leaves it to the tip window.
  rt::ValueMap qelData;  ///< The widget's owner may keep anything here.
};

/// A tip of text lines, which may hold markup.
struct SimpleTipsVO : BaseVO {
  std::vector<std::string> arr;
  int tipsWidth = 0;  ///< 0 fits the widest line.
};

}  // namespace kesra
