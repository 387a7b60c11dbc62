/*
 * Looks up, removes and updates friend entries by role id. All three go through one linear search,
 * so they agree on the first entry when an id occurs twice.
 */
#include "data/model/social/FriendsListVO.h"

#include <algorithm>

namespace kesra {
namespace {

FriendsListVO::List::const_iterator firstOf(const FriendsListVO::List& list, int roleId) {
  return std::ranges::find_if(list, [roleId](const auto& entry) { return entry->roleId() == roleId; });
}

}  // namespace

rt::Ref<FriendsVO> FriendsListVO::find(const List& list, int roleId) {
  const auto found = firstOf(list, roleId);
  return found == list.end() ? nullptr : *found;
}

bool FriendsListVO::remove(List& list, int roleId) {
  const auto found = firstOf(list, roleId);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

void FriendsListVO::put(List& list, const rt::Ref<FriendsVO>& entry) {
  const auto known = find(list, entry->roleId());
  if (!known) return list.push_back(entry);
  // The stored object is changed rather than swapped, so whoever holds it sees the update, and
  // isPri and personLv keep their values.
  known->role = entry->role;
  known->isFriends = entry->isFriends;
  known->isStranger = entry->isStranger;
  known->isOnline = entry->isOnline;
}

}  // namespace kesra
