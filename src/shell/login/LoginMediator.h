#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra::login {

struct LoginEvent;
class LoginPanel;

/// Logs in to the game server: at once as the channel's user, or else through the developer's window.
class LoginMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "LoginMediator";

  explicit LoginMediator(const rt::Ref<LoginPanel>& panel);

  void onRegister() override;
  void onRemove() override;

 private:
  void openWindow();
  void onConfirmed(const LoginEvent& event);

  const rt::Ref<LoginPanel> panel_;
};

}  // namespace kesra::login
