#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kesra::fight {

/// What the parameter "fighterID" of a replay page's address stands for.
struct ReplayLink {
  std::int64_t fightID = 0;
  int battleSceneType = 0;
  int sceneID = 0;

  /// Never fails: whatever is missing or is no number reads as 0.
  static ReplayLink decode(std::string_view parameter);
};

/// All 64 bits of it; 0 for a text that is no number.
std::int64_t parseFightID(std::string_view decimal);

}  // namespace kesra::fight
