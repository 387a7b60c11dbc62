/*
 * Keeps values in a map and their order in a separate key list, which `put`, `remove` and `clear`
 * update together and the listing methods follow.
 */
#include "ui/utils/ImgMap.h"

#include <algorithm>

namespace kesra {

bool ImgMap::containsValue(const rt::Value& value) const {
  return std::ranges::any_of(values_.values(), [&value](const rt::Value& stored) {
    // An empty value matches only another empty one; the number 5 and the text "5" meet in the
    // numeric comparison below.
    if (stored.kind() == value.kind() || stored.isNone() || value.isNone()) return stored == value;
    return rt::toNumber(stored) == rt::toNumber(value);
  });
}

rt::Value ImgMap::put(std::string_view key, rt::Value value) {
  // Must be asked first, because `values_[key]` creates the entry.
  const bool isNew = !values_.contains(key);
  rt::Value previous = std::exchange(values_[key], std::move(value));
  if (isNew) keys_.emplace_back(key);
  return previous;
}

void ImgMap::putAll(const ImgMap& other) {
  // Clearing would otherwise empty the source as well.
  if (&other == this) return;
  clear();
  for (const std::string& key : other.keys_) put(key, other.get(key));
}

// The key is taken by value, so an element of `keys()` can be passed while that list is being
// changed.
void ImgMap::remove(std::string key) {
  values_.erase(key);
  std::erase(keys_, key);
}

void ImgMap::clear() {
  keys_.clear();
  values_.clear();
}

rt::ValueList ImgMap::values() const {
  rt::ValueList list;
  for (const std::string& key : keys_) list.push_back(get(key));
  return list;
}

std::string ImgMap::toString() const {
  std::string text;
  for (const std::string& key : keys_) text += key + ":" + rt::toText(get(key)) + "\n";
  return text;
}

}  // namespace kesra
