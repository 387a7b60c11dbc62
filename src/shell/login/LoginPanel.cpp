/*
 * Makes the login window on demand and takes it down again together with the panel.
 */
#include "shell/login/LoginPanel.h"

#include "shell/login/LoginWin.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::login {

const rt::Ref<LoginWin>& LoginPanel::loginWin() {
  if (!loginWin_) {
    loginWin_ = rt::make<LoginWin>();
    addChild(loginWin_);
  }
  return loginWin_;
}

void LoginPanel::clear() {
  // Emptying the field first lets a repeated clear skip the window.
  if (const auto window = std::exchange(loginWin_, nullptr)) {
    window->removeListener();
    window->dispose();
  }
  AutoAddListener::destoryDisplay(this);
}

}  // namespace kesra::login
