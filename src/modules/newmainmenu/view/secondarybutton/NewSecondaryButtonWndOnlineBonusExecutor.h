#pragma once

#include "ui/custom/Executor.h"

namespace kesra::newmainmenu {

class NewSecondaryButtonWnd;

/// Counts down to the next reward for time spent online.
class NewSecondaryButtonWndOnlineBonusExecutor : public Executor<NewSecondaryButtonWnd> {
 public:
  explicit NewSecondaryButtonWndOnlineBonusExecutor(const rt::Ref<NewSecondaryButtonWnd>& window);

  /// The reward was granted: the next step starts counting.
  void rewardCallBack();

 private:
  static constexpr int kNoStep = -1;

  void start();
  void startStep(int step);
  void onFrame();

  int m_Times = kNoStep;
  /// The online time that the step needs, in milliseconds.
  double m_NextTime = kNoStep;
  /// The local times of the step's start and of its last tick.
  double m_StartTime = 0, m_TimeFrame = 0;
  bool m_bEndCount = false;
};

}  // namespace kesra::newmainmenu
