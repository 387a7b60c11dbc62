#pragma once

#include "runtime/core/Object.h"

namespace rt {
class Container;
}

namespace kesra::touchscroll {

/// Arranges the content of a `ScrollableContainer` before it is measured.
class ILayout {
 public:
  virtual ~ILayout() = default;
  virtual void layoutChildren(const rt::Ref<rt::Container>& content, double width, double height) = 0;
};

}  // namespace kesra::touchscroll
