#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Geometry.h"

namespace rt {
class Container;
class Node;
}  // namespace rt

namespace kesra {

/// The base of the effects that draw into the effect layer's root.
class RootedEffect : public rt::Object {
 public:
  virtual void init(const rt::Ref<rt::Container>& root) { root_ = root; }

 protected:
  /// For a completion that waits inside another callback: the result keeps its owner alive.
  template <class Signature>
  static auto pending(const rt::Callback<Signature>& completion) {
    return [completion, owner = completion.owner()](const auto&... arguments) { completion(arguments...); };
  }

  rt::Weak<rt::Container> root_;
};

}  // namespace kesra
