#pragma once

#include "modules/passingthrough/view/PassingThroughWnd.h"
#include "ui/custom/Executor.h"

namespace kesra::passingthrough {

/// Draws what belongs to the selected stage: its button, its first and best clear, and its two names.
class PassingThroughWndUpdateStageInfoExecutor : public Executor<PassingThroughWnd> {
 public:
  using Executor::Executor;

  void updateStageInfo(const PassingThroughVO& state);
  void release() override;

 private:
  void showNames(const rt::Value& stage);
};

}  // namespace kesra::passingthrough
