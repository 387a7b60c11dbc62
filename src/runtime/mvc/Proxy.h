#pragma once

#include <string>
#include <string_view>

#include "runtime/mvc/Notification.h"

namespace rt {

/// A module's data and server traffic, found by name.
class Proxy : public Object {
 public:
  explicit Proxy(std::string_view name, Value initialData = {}) : data(std::move(initialData)), name_(name) {}

  /// The class's name when none was given.
  std::string proxyName() const { return name_.empty() ? typeName(*this) : name_; }
  virtual void onRegister() {}
  virtual void onRemove() {}

  Value data;

 private:
  std::string name_;
};

}  // namespace rt
