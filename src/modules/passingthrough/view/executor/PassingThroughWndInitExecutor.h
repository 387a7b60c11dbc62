#pragma once

#include "modules/passingthrough/view/PassingThroughWnd.h"
#include "ui/custom/Executor.h"

namespace kesra::passingthrough {

/// Takes the widgets once the layout is built, and lends some of them to the tutorial.
class PassingThroughWndInitExecutor : public Executor<PassingThroughWnd> {
 public:
  explicit PassingThroughWndInitExecutor(const rt::Ref<PassingThroughWnd>& window);

  void release() override;

 private:
  void onLayoutBuilt();
  void bindWidgets();
  void style();
  void registerGuideAnchors();

  std::vector<std::string> anchors_;
};

}  // namespace kesra::passingthrough
