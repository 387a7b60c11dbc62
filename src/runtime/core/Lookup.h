#pragma once

#include <iterator>

namespace rt {

/// A copy of what the map holds under the key, or else the fallback: by default an empty handle, text or number.
template <class Map, class Key>
typename Map::mapped_type valueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

/// The same for a list, and an index that may lie outside it.
template <class List>
typename List::value_type itemOr(const List& list, int index, typename List::value_type fallback = {}) {
  return index >= 0 && index < std::ssize(list) ? list[index] : fallback;
}

}  // namespace rt
