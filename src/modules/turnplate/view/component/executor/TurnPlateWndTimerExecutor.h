#pragma once

#include <string>

#include "modules/turnplate/view/component/TurnPlateWnd.h"
#include "ui/custom/Executor.h"

namespace kesra::turnplate {

/// Keeps the line of free spins, price and countdown, and asks for the list again when a free spin is due.
class TurnPlateWndTimerExecutor : public Executor<TurnPlateWnd> {
 public:
  explicit TurnPlateWndTimerExecutor(const rt::Ref<TurnPlateWnd>& window);

  /// Every digit is taken modulo its range, so 100 hours show as 00:00:00.
  static std::string timeText(double milliseconds);
  /// The line for free spins f of at most n, a price and a time text.
  static std::string costLine(int freeSpins, int limit, int price, std::string_view time);

  void updateAllCurrInfo(TurnPlateVO& data);
  int getCurrColdCost() const;
  void release() override;

 private:
  void onReady();
  void onFrame();

  rt::Ref<TurnPlateVO> data_;
  /// The `freeNumLastTime` for which the list was asked again; each is asked for once.
  double askedFor_ = -1;
};

}  // namespace kesra::turnplate
