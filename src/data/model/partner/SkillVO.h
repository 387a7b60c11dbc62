#pragma once

#include <string>

#include "runtime/core/Object.h"

namespace kesra {

/// A partner's skill, filled from the skill table.
struct SkillVO : rt::Object {
  explicit SkillVO(int id);

  int skillID = 0;
  std::string skillName;
  int skillType = 0;  ///< The row it serves: 1 front, 2 centre, 3 rear, 4 aid.
  int skillQuality = 0;
  std::string skillDesc;
};

}  // namespace kesra
