#pragma once

#include "modules/qelactivity/view/component/QelActivityWnd.h"
#include "ui/custom/Executor.h"

namespace kesra::qelactivity {

/// Shows as many rows as a list needs, making those beyond the layout's from its first row. Made rows stay.
class QelActivityWndCloneExecutor : public Executor<QelActivityWnd> {
 public:
  using Executor::Executor;

  void setleftLabel_everyLabel_Length(int count);
  void setconText_everyLabel_Length(int count);

 private:
  void addTabRow(int row);
  void addRewardRow(int row);
};

}  // namespace kesra::qelactivity
