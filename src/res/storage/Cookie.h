#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace rt {
class LocalStore;
}

namespace kesra {

/// A named store on the device whose entries run out. Make one wherever it is needed: the data lives in the store.
class Cookie {
 public:
  /// Entries put through this object live for `hours`, and for one hour at least.
  explicit Cookie(std::string_view name, std::uint32_t hours = 24);

  const std::string& name() const { return name_; }
  std::uint32_t expires() const { return expires_; }

  bool contains(std::string_view key) const;
  /// None without a live entry.
  rt::Value get(std::string_view key) const;
  /// Both return the previous live value. What is put reaches the device with the store's next write, or at the end.
  rt::Value put(std::string_view key, rt::Value value) const;
  rt::Value remove(std::string_view key) const;
  void removeAll() const;

 private:
  void erase(std::string_view key) const;

  std::string name_;
  std::uint32_t expires_;
  rt::Ref<rt::LocalStore> store_;
};

}  // namespace kesra
