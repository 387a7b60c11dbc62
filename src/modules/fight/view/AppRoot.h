#pragma once

#include "runtime/display/Stage.h"

namespace kesra::fight {

/// The topmost container under the stage that holds `node`. Every window lies in it.
inline rt::Ref<rt::Container> appRootOf(rt::Ref<rt::Container> node) {
  while (node->parent() && !node->parent().is<rt::Stage>()) node = node->parent();
  return node;
}

}  // namespace kesra::fight
