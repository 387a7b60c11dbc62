#pragma once

#include "runtime/core/Value.h"

namespace kesra {

/// Operations on lists of dynamic values.
class ArrayUtil {
 public:
  /// A deep copy: nested lists and maps are copied, not shared. What AMF3 cannot hold becomes none.
  static rt::ValueList cloneArray(const rt::ValueList& list);
};

}  // namespace kesra
