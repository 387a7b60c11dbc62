#pragma once

#include <vector>

#include "runtime/core/Value.h"

namespace kesra {

/// Disposes what a window holds when it is torn down. Never throws.
class GCHelper : public rt::Object {
 public:
  static rt::Ref<GCHelper> getInstance();

  /// A node with all below it, or everything in a list or map. A layout dictionary is only emptied.
  void dispose(const rt::Value& value);
  template <class T>
  void dispose(std::vector<rt::Ref<T>>& list) {
    for (const auto& element : std::exchange(list, {})) dispose(rt::Value(element));
  }
  /// `disposeByArray({title_, list_, close_})`
  void disposeByArray(const rt::ValueList& values);

  /// Frees what is unreachable as soon as that is safe: at the end of the loop's next turn at the latest.
  void gc();
};

}  // namespace kesra
