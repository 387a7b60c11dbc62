#pragma once

#include "modules/turnplate/view/component/TurnPlateWnd.h"
#include "ui/custom/Executor.h"

namespace kesra::turnplate {

/// Runs the light through the slots: fast at first, then slower over the last sixteen slots, until it stops on the
/// prize. The lit slot stays from spin to spin.
class TurnPlateWndRunningExecutor : public Executor<TurnPlateWnd> {
 public:
  /// The slowing starts this many slots before the end.
  static constexpr int kSlowSlots = 16;

  explicit TurnPlateWndRunningExecutor(const rt::Ref<TurnPlateWnd>& window);

  void startPlay(int slot);
  void release() override;

  /// One step of the spin; a frame makes two or three.
  void step();
  int litSlot() const { return lit_; }
  bool isRunning() const { return running_; }

 private:
  void onReady();
  void onFrame();
  void light(int slot);
  void stopPlay();

  int lit_ = 0;
  bool running_ = false;
  int wait_ = 0;
  /// The advances still to make, minus one.
  int remaining_ = 0;
};

}  // namespace kesra::turnplate
