#pragma once

#include <vector>

#include "mdata/Wire.h"

namespace kesra {

/// How far one condition of a task has come.
struct CharacterMissionItemVO : wire::Record<CharacterMissionItemVO> {
  int conditionID = 0;
  int taskData = 0;

  void fields(auto& io) { io(conditionID, taskData); }
};

/// One task's state, as the story conditions test it.
struct MssionVO {
  int mssionID = 0;
  int mssionState = 0;
  std::vector<CharacterMissionItemVO> processlist;
};

}  // namespace kesra
