#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"

namespace kesra {

/// A map that remembers the order in which its keys were first stored, and announces every `put` on the EventHelper,
/// where the tutorial waits for its anchors. It holds display nodes weakly: one that is gone reads as none.
class MyMap : public rt::Object {
 public:
  rt::Value get(std::string_view key) const;
  bool containsKey(std::string_view key) const { return !get(key).isNone(); }
  bool containsValue(const rt::Value& value) const;

  /// Returns the previous value. A key that is there keeps its place.
  rt::Value put(std::string_view key, const rt::Value& value);
  /// Replaces the whole content.
  void putAll(const MyMap& other);
  void remove(std::string_view key);
  void removeByArray(std::vector<std::string> keys);
  void clear();

  int size() const { return static_cast<int>(keys_.size()); }
  bool isEmpty() const { return keys_.empty(); }
  const std::vector<std::string>& keys() const { return keys_; }
  rt::ValueList values() const;
  /// One "key:value" line per entry.
  std::string toString() const;

 private:
  struct Entry {
    rt::Value value;
    rt::Weak<rt::Object> node;
  };

  std::vector<std::string> keys_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace kesra
