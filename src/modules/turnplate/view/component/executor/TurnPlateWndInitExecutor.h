#pragma once

#include "modules/turnplate/view/component/TurnPlateWnd.h"
#include "ui/custom/Executor.h"

namespace kesra::turnplate {

/// Takes the widgets once the layout is built and sets them up; then the window is ready.
class TurnPlateWndInitExecutor : public Executor<TurnPlateWnd> {
 public:
  explicit TurnPlateWndInitExecutor(const rt::Ref<TurnPlateWnd>& window);

 private:
  void onLayoutBuilt();
  void placeIconsForMouse();
  void takeWidgets();
  void setUpResultClip();
  void setUpStartTip();
  void addDisableMask();
};

}  // namespace kesra::turnplate
