#pragma once

#include "modules/qelactivity/view/component/QelActivityWnd.h"
#include "ui/custom/Executor.h"

namespace kesra::qelactivity {

/// Fills the tabs and the page from a list. Every call redraws every shown row from the list.
class QelActivityWndUpdateExecutor : public Executor<QelActivityWnd> {
 public:
  using Executor::Executor;

  /// Orders the groups into tabs and makes the window visible.
  void updateActivityList(const rt::Ref<MessageVO20150>& list);
  /// The page of the group at `m_CurrActivityPage`.
  void updateCurrActivityPage(const rt::Ref<MessageVO20150>& list);

 private:
  void fillTab(int row, const ActivityDataVO& representative, bool claimable);
  void fillRewardRow(int row, const ActivityDataVO& activity);
};

}  // namespace kesra::qelactivity
