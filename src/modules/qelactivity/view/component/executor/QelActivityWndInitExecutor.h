#pragma once

#include "modules/qelactivity/view/component/QelActivityWnd.h"
#include "ui/custom/Executor.h"

namespace kesra::qelactivity {

/// Takes the widgets once the layout is built, and readies the two pages.
class QelActivityWndInitExecutor : public Executor<QelActivityWnd> {
 public:
  explicit QelActivityWndInitExecutor(const rt::Ref<QelActivityWnd>& window);

 private:
  void onLayoutBuilt();
  void bindTabRows();
  void bindPage();
  void bindRewardRows();
  void placeOnStage();
  void gatherPage();
};

}  // namespace kesra::qelactivity
