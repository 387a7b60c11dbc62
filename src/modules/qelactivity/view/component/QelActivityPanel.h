#pragma once

#include "ui/basic/OneWinPanel.h"

namespace kesra::qelactivity {

class QelActivityWnd;

/// The module's root among the pop-ups. It holds at most one window, a new, hidden one at each opening.
class QelActivityPanel : public OneWinPanel<QelActivityWnd> {
 public:
  QelActivityPanel();

 protected:
  void adopt(QelActivityWnd& wnd) override;
  bool isReady(const QelActivityWnd& wnd) const override;
};

}  // namespace kesra::qelactivity
