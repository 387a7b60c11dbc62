#pragma once

#include <optional>

#include "ui/custom/Executor.h"

namespace kesra::newmainmenu {

class NewSecondaryButtonWnd;

/// Counts down to the quiz's next question.
class NewSecondaryButtonWndOnlineQuestionExecutor : public Executor<NewSecondaryButtonWnd> {
 public:
  explicit NewSecondaryButtonWndOnlineQuestionExecutor(const rt::Ref<NewSecondaryButtonWnd>& window);

  void updateCurrTime(double lastTime, int done, int result);

 private:
  void onFrame();
  void display();

  /// On the server's clock.
  double m_EndTime = 0;
  /// The local time of the last tick; none before the first reply.
  std::optional<double> m_LastUpdateTime;
  int m_CurrNum = 0, m_MaxNum = 0;
};

}  // namespace kesra::newmainmenu
