#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra::scene {

/// The older main menu's mediator. It draws nothing: it keeps the player's standing in the capture game current, and
/// passes on the requests to close and reopen the whole menu.
class MainMenuWinMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "MainMenuWinMediator";

  explicit MainMenuWinMediator(const rt::Ref<rt::Object>& view);

  void onRegister() override;

  /// Sends nothing for the id 0.
  static void sendIdentity(int roleID);

 private:
  static void refreshIdentity();
  static void readIdentity(const rt::Notification& note);
  static void closeMenu();
};

}  // namespace kesra::scene
