#pragma once

#include <map>
#include <string>
#include <vector>

namespace kesra::fight {

class MsgGameData;

/// What a fight needs of the clip registry.
struct FightKeys {
  /// The keys that its steps name, in order of first use; some may not be registered.
  std::vector<std::string> keys;
  /// For each partner animation's key, the actions that are played.
  std::map<std::string, std::vector<std::string>> actions;

  static FightKeys of(const MsgGameData& record);
};

}  // namespace kesra::fight
