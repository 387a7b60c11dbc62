#pragma once

#include "runtime/display/Node.h"

namespace rt {

/// Notices masks that moved against their nodes because an ancestor of either moved, which marks neither of them.
class MaskWatch {
 public:
  void watch(const Ref<Node>& masked);
  /// Marks those nodes as changed.
  void markMoved();

 private:
  struct Entry {
    Weak<Node> node;
    std::optional<Transform> maskToNode = {};
  };

  void dropUnmasked();

  std::vector<Entry> entries_;
};

}  // namespace rt
