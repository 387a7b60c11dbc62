#pragma once

#include <vector>

#include "data/model/social/BaseCharacter.h"
#include "runtime/core/App.h"

namespace kesra {

/// One entry of the friend lists. Its switches are 1 or 0.
struct FriendsVO : rt::Object {
  rt::Ref<BaseCharacter> role;
  int personLv = 0;  ///< The friend window's sort key.
  int isFriends = 0;
  int isStranger = 0;  ///< A recent contact.
  int isOnline = 0;
  int isPri = 0;  ///< Has sent a private message that is still unread.

  void fields(auto& io) { io(role, isFriends, isStranger, isOnline); }
};

/// The player's friends, recent contacts and blacklist.
struct FriendsListVO : rt::Object {
  using List = std::vector<rt::Ref<FriendsVO>>;

  static rt::Ref<FriendsListVO> getInstance() { return &rt::instance<FriendsListVO>(); }

  /// The list to which an entry from the server belongs.
  List& listFor(const FriendsVO& entry) {
    if (entry.isFriends == 1) return friendsArr;
    return entry.isStranger == 1 ? strangerArr : blackArr;
  }

  List friendsArr, strangerArr, blackArr;
};

}  // namespace kesra
