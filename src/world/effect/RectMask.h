#pragma once

#include <map>
#include <string>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace rt {
class Container;
}

namespace kesra {

/// Invisible covers that take the pointer everywhere on the stage but in one rectangle.
class RectMask : public rt::Object {
 public:
  explicit RectMask(rt::Weak<rt::Container> root) : root_(std::move(root)) {}

  /// Replaces an earlier cover of that name.
  void add(const std::string& name, const rt::Rect& hole);
  void remove(const std::string& name);

 private:
  rt::Weak<rt::Container> root_;
  std::map<std::string, rt::Ref<rt::Container>> covers_;
};

}  // namespace kesra
