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
  int roleId() const { return role ? role->roleId : 0; }
};

/// The player's friends, recent contacts and blacklist. Every search takes the first entry of an id.
struct FriendsListVO : rt::Object {
  using List = std::vector<rt::Ref<FriendsVO>>;

  static rt::Ref<FriendsListVO> getInstance() { return &rt::instance<FriendsListVO>(); }

  /// The list to which an entry from the server belongs.
  List& listFor(const FriendsVO& entry) {
    if (entry.isFriends == 1) return friendsArr;
    return entry.isStranger == 1 ? strangerArr : blackArr;
  }

  /// The first entry of that player, or none.
  static rt::Ref<FriendsVO> find(const List& list, int roleId);
  static bool contains(const List& list, int roleId) { return static_cast<bool>(find(list, roleId)); }
  /// Takes out the first entry of that player; false when there was none.
  static bool remove(List& list, int roleId);
  /// A listing from the server: the player's entry takes the new summary and switches, keeping its place and its
  /// unread mark, or the entry is appended.
  static void put(List& list, const rt::Ref<FriendsVO>& entry);

  List friendsArr, strangerArr, blackArr;
};

}  // namespace kesra
