#pragma once

#include <deque>

#include "runtime/core/Object.h"

namespace rt {
class Container;
class FrameRateMonitor;
class KeyEvent;
}  // namespace rt

namespace kesra {

/// Words that a developer may type anywhere in the game:
///
///     SHOWFPS          shows the frame-rate monitor, and logs the model's read counts and the number of nodes
///     HIDEFPS          hides it, and resets the counts
///     AUTOFIGHTSTART   fights a stage's monster groups one after another
///     AUTOFIGHTFINISH  stops that
class DeveloperKeys : public rt::Object {
 public:
  /// Listens on the stage of `root`, in which the monitor is shown.
  explicit DeveloperKeys(rt::Weak<rt::Container> root) : root_(std::move(root)) {}

 private:
  void onMade() override;
  void onKey(const rt::KeyEvent& event);
  void showMonitor();
  void hideMonitor();
  void startAutoFight();
  void stopAutoFight();

  rt::Weak<rt::Container> root_;
  rt::Ref<rt::FrameRateMonitor> monitor_;
  std::deque<int> history_;
};

}  // namespace kesra
