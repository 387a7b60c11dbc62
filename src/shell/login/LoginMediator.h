#pragma once

#include <string_view>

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
  void tellRefusal(int messageID, std::string_view meaning);
  void onRefusalRead();
  void onConfirmed(const LoginEvent& event);

  const rt::Ref<LoginPanel> panel_;
  /// Logged in as the channel's user, who came by the server list.
  bool byChannel_ = false;
};

}  // namespace kesra::login
