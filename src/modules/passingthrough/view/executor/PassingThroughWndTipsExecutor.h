#pragma once

#include <optional>

#include "data/model/vo/sheetvo/SheetsFwd.h"
#include "modules/passingthrough/view/PassingThroughWnd.h"
#include "ui/custom/Executor.h"

namespace kesra::passingthrough {

/// Keeps the tips of the chests and buttons, and with them the reset costs that they quote.
class PassingThroughWndTipsExecutor : public Executor<PassingThroughWnd> {
 public:
  explicit PassingThroughWndTipsExecutor(const rt::Ref<PassingThroughWnd>& window);

  void updateCurrStageTips(const PassingThroughVO& state);
  int getCurrResetCost() const { return resetCost_; }
  int getCurrResetAllCost() const { return resetAllCost_; }
  void release() override;

 private:
  void onWindowReady();
  /// The controls that have a tip.
  std::vector<rt::Ref<Button>> controls() const;
  /// The gold for the next reset of a stage; none when it cannot be reset today.
  std::optional<int> resetPrice(const PassingThroughVO& state, int stageID) const;
  void quoteStageReset(const PassingThroughVO& state);
  void quoteChapterReset(const PassingThroughVO& state);

  /// As it was when the window opened.
  rt::Ref<VipConfigVO> vip_;
  int resetCost_ = 0, resetAllCost_ = 0;
};

}  // namespace kesra::passingthrough
