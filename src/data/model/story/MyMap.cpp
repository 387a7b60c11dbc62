/*
 * Stores entries in a sorted map and their insertion order in a separate key list; put, remove and
 * clear change both together, so they hold the same keys. Lookups, listings and comparisons read
 * through get, so a display node that is gone yields an empty value while its key still counts in
 * size.
 */
#include "data/model/story/MyMap.h"

#include <algorithm>

#include "data/model/event/EventHelper.h"
#include "data/model/story/StorySysEvent.h"

namespace kesra {

rt::Value MyMap::get(std::string_view key) const {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return {};
  const Entry& entry = found->second;
  return entry.node ? rt::Value(entry.node) : entry.value;
}

bool MyMap::containsValue(const rt::Value& value) const {
  return std::ranges::any_of(keys_, [&](const std::string& key) { return get(key) == value; });
}

rt::Value MyMap::put(std::string_view key, const rt::Value& value) {
  rt::Value previous = get(key);
  const auto node = value.as<rt::EventTarget>();
  // An event target goes only into the weak slot, so this map does not keep it alive.
  Entry entry = node ? Entry{{}, node} : Entry{value, {}};
  // The flag is true only for a new key, so putting A, B and A again leaves the order A, B.
  if (entries_.insert_or_assign(std::string(key), std::move(entry)).second) keys_.emplace_back(key);

  // Announced after the entry is stored, so a listener can already get the key.
  StorySysEvent stored(StorySysEvent::DISPLAY_INIT_RESULT_EVENT);
  stored.data = key;
  EventHelper::getInstance()->dispatch(stored);
  return previous;
}

void MyMap::putAll(const MyMap& other) {
  // Both are copied before clear, which would otherwise empty them when the map is given itself.
  const std::vector<std::string> keys = other.keys();
  const rt::ValueList values = other.values();
  clear();
  for (std::size_t i = 0; i < keys.size(); ++i) put(keys[i], values[i]);
}

void MyMap::remove(std::string_view key) {
  const std::string name(key);  // `key` may view the very text that is erased
  entries_.erase(name);
  std::erase(keys_, name);
}

// The list is a copy, so a caller may pass this map's own keys() although remove shrinks it during
// the loop.
void MyMap::removeByArray(std::vector<std::string> keys) {
  for (const std::string& key : keys) remove(key);
}

void MyMap::clear() {
  keys_.clear();
  entries_.clear();
}

rt::ValueList MyMap::values() const {
  rt::ValueList values;
  for (const std::string& key : keys_) values.push_back(get(key));
  return values;
}

std::string MyMap::toString() const {
  std::string lines;
  for (const std::string& key : keys_) lines += key + ":" + rt::toText(get(key)) + "\n";
  return lines;
}

}  // namespace kesra
