#pragma once

#include "ui/basic/OneWinPanel.h"

namespace kesra::turnplate {

class TurnPlateWnd;

/// The module's root among the pop-ups. It holds at most one window, a new one at each opening. After a close the
/// window made last stays, without its layout.
class TurnPlatePanel : public OneWinPanel<TurnPlateWnd> {
 public:
  TurnPlatePanel();

 protected:
  bool isReady(const TurnPlateWnd& wnd) const override;
};

}  // namespace kesra::turnplate
