#pragma once

#include "ui/basic/OneWinPanel.h"

namespace kesra::qelactivity {

class QelActivityWnd;

/// The module's root among the pop-ups. It holds at most one window, a new, hidden one at each opening.
class QelActivityPanel : public OneWinPanel<QelActivityWnd> {
 public:
  QelActivityPanel();

  /// The first opening lifts the guide's mask, which would otherwise leave nothing of the list to press but what the
  /// guide points at beneath it; the first close puts the mask back around that control. Each runs once.
  void liftGuideMask();
  void restoreGuideMask();

 protected:
  void adopt(QelActivityWnd& wnd) override;
  bool isReady(const QelActivityWnd& wnd) const override;

 private:
  bool liftArmed_ = true;
  bool restoreArmed_ = true;
};

}  // namespace kesra::qelactivity
