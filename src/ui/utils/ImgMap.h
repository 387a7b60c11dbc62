#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"

namespace kesra {

/// A map whose key order is a list of its own, which starts as the order of insertion and which callers may change.
class ImgMap : public rt::Object {
 public:
  rt::Value get(std::string_view key) const { return values_.get(key); }
  bool containsKey(std::string_view key) const { return !values_.get(key).isNone(); }
  /// A number equals its text here.
  bool containsValue(const rt::Value& value) const;

  /// Returns the previous value. A key that is there keeps its place.
  rt::Value put(std::string_view key, rt::Value value);
  /// Replaces the whole content.
  void putAll(const ImgMap& other);
  void remove(std::string key);
  void clear();

  int size() const { return static_cast<int>(keys_.size()); }
  bool isEmpty() const { return keys_.empty(); }
  std::vector<std::string>& keys() { return keys_; }
  rt::ValueList values() const;
  /// One "key:value" line per entry.
  std::string toString() const;

 private:
  std::vector<std::string> keys_;
  rt::ValueMap values_;
};

}  // namespace kesra
