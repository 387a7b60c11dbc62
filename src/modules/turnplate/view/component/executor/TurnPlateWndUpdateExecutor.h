#pragma once

#include <array>

#include "modules/turnplate/view/component/TurnPlateWnd.h"
#include "ui/custom/Executor.h"

namespace kesra::turnplate {

/// Draws the prize slots, each with its icon, count and tip, and the recent winners.
class TurnPlateWndUpdateExecutor : public Executor<TurnPlateWnd> {
 public:
  explicit TurnPlateWndUpdateExecutor(const rt::Ref<TurnPlateWnd>& window);

  /// The slots, once this opening's list has come, then the winners.
  void updateAllCurrInfo(TurnPlateVO& data);
  void updateBonusList(const TurnPlateVO& data);
  void release() override;

 private:
  void onReady();
  /// False for a row that the table has wrong, which ends the drawing.
  bool drawSlot(int slot, const rt::Value& prize);
  void putCount(int slot, int count);
  void updateWinners(const TurnPlateVO& data);

  std::array<rt::Ref<TextField>, TurnPlateWnd::kSlots> counts_;
  bool tipsAdded_ = false;
};

}  // namespace kesra::turnplate
