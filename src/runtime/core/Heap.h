#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/core/Object.h"

namespace rt {

/// Live objects by class name.
using Census = std::map<std::string, int>;

/// Every object of one app: frees those that lost their last Ref, and counts the rest.
class Heap {
 public:
  Heap() = default;
  Heap(const Heap&) = delete;
  Heap& operator=(const Heap&) = delete;
  ~Heap();

  void enter(detail::Life& life);
  void leave(detail::Life& life);
  void doom(detail::Life& life);

  /// Frees what lost its last Ref, and what that held in turn. Never call it under a handler.
  void sweep();
  /// Frees every object that came from `make`, cycles included. False when there was none.
  bool freeAll();
  Census census() const;

 private:
  detail::Life* newest_ = nullptr;
  std::vector<detail::Life*> doomed_;
};

}  // namespace rt
