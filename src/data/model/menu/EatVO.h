#pragma once

#include "runtime/core/App.h"
#include "runtime/core/Property.h"

namespace kesra {

/// The free feedings left, shown by the feast window and the left menu.
struct EatVO : rt::Object {
  static rt::Ref<EatVO> getInstance() { return &rt::instance<EatVO>(); }

  /// Each reply that states the count is told to the views, also when the count stays.
  rt::Property<int, rt::Repeats::Told> freeNum;
  /// Set once the login has read the first food reply. Until then the feast leaves those replies alone.
  bool foodFirst = false;
};

}  // namespace kesra
