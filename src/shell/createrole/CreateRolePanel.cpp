/*
 * Makes one creation window on first demand, its class chosen by the build, and later takes it
 * apart together with the panel.
 */
#include "shell/createrole/CreateRolePanel.h"

#include "data/model/ClientConfigVO.h"
#include "shell/createrole/CreateRoleMobileWin.h"
#include "shell/createrole/CreateRoleWebWin.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::createrole {

const rt::Ref<CreateRoleWin>& CreateRolePanel::window() {
  if (window_) return window_;
  if (isWebBuild()) {
    window_ = rt::make<CreateRoleWebWin>();
  } else {
    window_ = rt::make<CreateRoleMobileWin>();
  }
  addChild(window_);
  return window_;
}

void CreateRolePanel::clear() {
  // Emptying the member first means a second clear() skips the window part, and a later window()
  // builds a fresh one.
  if (const auto window = std::exchange(window_, nullptr)) {
    window->removeVariable();
    window->dispose();
    AutoAddListener::destoryDisplay(window);
  }
  AutoAddListener::destoryDisplay(this);
}

}  // namespace kesra::createrole
