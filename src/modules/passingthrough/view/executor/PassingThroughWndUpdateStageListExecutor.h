#pragma once

#include "modules/passingthrough/view/PassingThroughWnd.h"
#include "ui/custom/Executor.h"

namespace kesra::passingthrough {

/// Draws what belongs to the chapter: its stage slots, page buttons, drops and background.
class PassingThroughWndUpdateStageListExecutor : public Executor<PassingThroughWnd> {
 public:
  using Executor::Executor;

  void updateCurrChapterStageList(PassingThroughVO& state);
  void updateChapterReward(const PassingThroughVO& state);
  void selectBestStage(PassingThroughVO& state);
  void release() override;

 private:
  void showDrops(int chapterID);
  void revealPanel();
};

}  // namespace kesra::passingthrough
