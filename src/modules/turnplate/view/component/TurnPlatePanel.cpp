/*
 * Tells the one-window panel when its window may be used, by passing on the window's own flag.
 */
#include "modules/turnplate/view/component/TurnPlatePanel.h"

#include "modules/turnplate/view/component/TurnPlateWnd.h"

namespace kesra::turnplate {

TurnPlatePanel::TurnPlatePanel() : OneWinPanel(Closed::kept) {}

bool TurnPlatePanel::isReady(const TurnPlateWnd& wnd) const { return wnd.isReady(); }

}  // namespace kesra::turnplate
