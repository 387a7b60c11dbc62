#pragma once

#include "runtime/display/Container.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::mail {

/// Whether a press on `target` is one on `widget`: the widget itself or anything inside it.
inline bool within(const rt::Ref<rt::Node>& widget, const rt::Ref<rt::Node>& target) {
  if (!widget || !target) return false;
  if (widget == target) return true;
  const auto box = widget.as<rt::Container>();
  return box && box->contains(target);
}

/// Sizes of the layout, doubled on a large screen.
inline double scaled(double size) { return isLargeScreen() ? size * 2 : size; }

}  // namespace kesra::mail
