#pragma once

#include "runtime/core/Object.h"
#include "ui/basic/IReleasable.h"

namespace kesra {

/// One concern of a large window: its set-up, its timers, one of its parts. The window makes and keeps its executors,
/// and releases them when it terminates; they listen to the window's own events.
template <class Window>
class Executor : public rt::Object, public IReleasable {
 public:
  explicit Executor(const rt::Ref<Window>& window) : window_(window) {}

  /// An override also ends the bindings and the subscriptions elsewhere.
  void release() override {
    if (window_) window_->offAll(this);
  }

 protected:
  const rt::Weak<Window> window_;
};

}  // namespace kesra
