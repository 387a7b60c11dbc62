#pragma once

#include <string>

#include "data/model/BaseVO.h"

namespace kesra {

/// The tip of a monster's figure.
struct MonsterTipVO : BaseVO {
  /// From the tables, showing one of the monster's skills at random. Empty without the monster or that skill.
  static rt::Ref<MonsterTipVO> readData(int monsterID);

  std::string name;
  int level = 0, HP = 0, quality = 0;
  std::string talent, skill, skillText;
};

}  // namespace kesra
