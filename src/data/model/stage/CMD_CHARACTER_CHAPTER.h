#pragma once

#include <map>
#include <vector>

#include "runtime/core/Object.h"

namespace kesra {

class DataStream;

/// The character's progress in one chapter, that is on one map of the world map.
struct CMD_CHARACTER_CHAPTER : rt::Object {
  int playerID = 0;
  int levelID = 0;  ///< The chapter's map id.
  int comeIn = 0;
  /// The open story stages, ascending, and their number.
  int sumLevel = 0;
  std::vector<int> levelArray;
  /// The open instance stages, in the server's order, and their number.
  int sumClone = 0;
  std::vector<int> cloneArray;
  /// How often each stage was cleared, by its id.
  std::map<int, int> tgLevelCount, tgCloneCount;

  static rt::Ref<CMD_CHARACTER_CHAPTER> readData(DataStream& stream);
};

}  // namespace kesra
