/*
 * Keeps a register of windows by name beside the display list. addChild fills it and getWin reads
 * it, calling initialize first for a missing name.
 */
#include "ui/basic/BasicPanel.h"

#include "engine/utils/ValtekDebug.h"
#include "runtime/core/Lookup.h"
#include "ui/custom/BaseWin.h"

namespace kesra {

void BasicPanel::addChild(const rt::Ref<rt::Node>& child) {
  if (const auto window = child.as<BaseWin>()) {
    // The callback is passed on as it is now, so setCallBack has to come before the first window.
    window->setComponentCallBack(callback_);
    windows_[window->winName()] = window;
  }
  Graph::addChild(child);
}

rt::Ref<BaseWin> BasicPanel::getWin(std::string_view name) {
  if (!windows_.contains(name)) initialize(rt::make<CreateWinVo>(name));
  return rt::valueOr(windows_, name);
}

rt::Ref<BaseWin> BasicPanel::findWin(std::string_view name) const { return rt::valueOr(windows_, name); }

bool BasicPanel::getWinInitAndVisible(std::string_view name) const {
  const auto found = windows_.find(name);
  if (found != windows_.end()) return found->second->isShowing();
  ValtekDebug::log("no window named", name);
  return false;
}

}  // namespace kesra
