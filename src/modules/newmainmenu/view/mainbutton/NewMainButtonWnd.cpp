/*
 * Ties the main bar together: three executors do its work, and the window passes refreshes and
 * carousel calls on to the flag control. It also turns the slot keys of the mouse build into those
 * of the touch layout.
 */
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWnd.h"

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/newmainmenu/view/mainbutton/MainBarSlots.h"
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWndFlagControlExecutor.h"
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWndInitExecutor.h"
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWndUpdateExecutor.h"

namespace kesra::newmainmenu {

// The flag control exists only from here on, and the calls below use it unchecked. Being made
// before the update executor, it also starts first.
void NewMainButtonWnd::onMade() {
  ButtonBar::onMade();
  setMouseEnabled(false);
  addExecutor<NewMainButtonWndInitExecutor>(this);
  flagControl_ = addExecutor<NewMainButtonWndFlagControlExecutor>(this);
  addExecutor<NewMainButtonWndUpdateExecutor>(this);
}

void NewMainButtonWnd::updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>& scene, int flag) {
  flagControl_->updateCurrFlagDisplay(scene, flag);
}

bool NewMainButtonWnd::bMove() const { return flagControl_->isMoving(); }

void NewMainButtonWnd::clearScrollMove() { flagControl_->clearScrollMove(); }

void NewMainButtonWnd::gotoBtnByName(std::string_view menuName) {
  ValtekDebug::log(menuName);
  flagControl_->gotoScrollBtnIndex(menuName);
}

// The part before the first dot decides. On touch, "corsairSp.corsair" becomes
// "mobileMainBtn.corsairSp.corsair", while "expText", which is no slot, stays as it is.
std::string NewMainButtonWnd::layoutKey(std::string_view key) const {
  const bool inSlot = std::ranges::count(mainBarSlots(), key.substr(0, key.find('.')), &MainBarSlot::key) > 0;
  return inSlot && isTouchBuild() ? std::string(kTouchBar) + "." + std::string(key) : std::string(key);
}

}  // namespace kesra::newmainmenu
