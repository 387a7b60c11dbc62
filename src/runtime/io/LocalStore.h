#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace rt {

/// A named key/value store that lasts between runs. Changes reach the device with `flush`, or else in the next turn.
class LocalStore : public Object {
 public:
  /// Any text is a name. Everyone who opens a name shares one store. A damaged store opens empty.
  static Ref<LocalStore> open(std::string_view name);

  const ValueMap& data() const { return data_; }
  /// None when absent. After editing a list or map in place, `set` it again.
  const Value& get(std::string_view key) const { return data_.get(key); }
  void set(std::string_view key, Value value);
  void remove(std::string_view key);

  /// Writes the changes out, all or nothing. Throws IoError.
  void flush();
  /// Erases the store, on the device too. Throws IoError.
  void clear();

  /// For `open` only.
  explicit LocalStore(std::string file);

 private:
  void markChanged();
  void flushOrLog();

  std::string file_;
  ValueMap data_;
  bool changed_ = false;
  bool large_ = false;
};

}  // namespace rt
