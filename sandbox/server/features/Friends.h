#pragma once

#include <string>
#include <vector>

#include "sandbox/server/Player.h"

namespace sandbox {

/// A sailor whom the friend lists and the player menu know.
struct Sailor {
  int id = 0;
  std::string name;
  int level = 1, vip = 0, quality = 1, look = 1001;
  bool online = false;
};

/// The chat's talkative sailor, two strollers of the town and a few more.
const std::vector<Sailor>& sailors();
/// The sailor of that id or name; nullptr for a stranger to the sandbox.
const Sailor* findSailor(int id);
const Sailor* findSailor(const std::string& name);

/// The player's lists, as the server keeps them. A veteran starts with a friend online and one offline, a stranger
/// and a blocked sailor.
struct FriendLists {
  static constexpr int kFriendsLimit = 50, kBlackLimit = 20;

  explicit FriendLists(Player& player);
  std::vector<int> friends, strangers, black;
};

/// A player summary as the replies carry it.
Body summary(const Sailor& sailor);
/// Push 30021: 0 the sailor came online, any other result a change of level.
Body onlinePush(const Sailor& sailor, int result = 0);

}  // namespace sandbox
