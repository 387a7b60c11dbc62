#pragma once

#include <string>

#include "data/model/BaseVO.h"
#include "mdata/Wire.h"

namespace kesra {

/// One food of the character. Its level raises one stat of every partner.
struct FoodDataVO : BaseVO {
  int personID = 0;
  int foodsID = 0;  ///< The PropType that it raises.
  int foodsLv = 0;
  double foodsExp = 0;
  int bonusType = 0;  ///< The bonus kind of the feast that brought this entry.

  // Filled by the feast window.
  std::string desc, name;
  double upLvExp = 0;  ///< Where this level begins.
  double lvExp = 0;    ///< Where the next begins; 0 at the top.
  double prop = 0, nextProp = 0;
  double changeExp = 0;

  void fields(auto& io) { io(personID, foodsID, foodsLv, wire::i64(foodsExp)); }
};

}  // namespace kesra
