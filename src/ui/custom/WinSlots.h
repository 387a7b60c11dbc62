#pragma once

#include "engine/display/Graph.h"
#include "runtime/core/Object.h"

// For a panel that holds each of its windows in a slot of its own, made on first use.

namespace kesra {

/// The window in the slot, made and added to the panel on first use; `setUp` sees a new one before it is added.
template <class Window, class SetUp>
rt::Ref<Window> madeOnce(rt::Ref<Window>& slot, Graph& panel, SetUp&& setUp) {
  if (!slot) {
    slot = rt::make<Window>();
    setUp(*slot);
    panel.addChild(slot);
  }
  return slot;
}

template <class Window>
rt::Ref<Window> madeOnce(rt::Ref<Window>& slot, Graph& panel) {
  return madeOnce(slot, panel, [](Window&) {});
}

/// The window when it holds its widgets; empty when there is none or its layout is not built.
template <class Window>
rt::Ref<Window> ifBuilt(const rt::Ref<Window>& window) {
  return window && window->dic ? window : nullptr;
}

}  // namespace kesra
