#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra {
struct CMD_MSG_Account;
class DataStream;
}  // namespace kesra

namespace kesra::main {

class AntiAddiction;
class MainPanel;

/// Leads the login from the account push to the scene, and hosts the modules that lie outside the scene. Each handler
/// acts on its own message alone: the order is the server's.
class MainMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "MainMediator";

  explicit MainMediator(const rt::Ref<MainPanel>& panel);

  void onRegister() override;
  /// The handshake of a new connection is over. Only after a refused login, when neither the login module nor an
  /// account is there, does it log in again; at any other time a repeated handshake changes nothing.
  void logInAgain();

 private:
  void listenTo(int messageID, rt::NotificationHandler handler);
  void startModule(const rt::Notification& note);

  void readAccountRoleInfo(const rt::Notification& note);
  void onResourcesReady();
  void sendPlayerID() const;
  void readRoleData(const rt::Notification& note);
  void storeRoleData(DataStream& body);
  static void readLobbies(const rt::Notification& note);
  /// Without a stored lobby the player is told so, and the answer leaves the game.
  static void enterFirstLobby();
  static void tellNoLobby();
  void onLobbyEntered() const;

  const rt::Ref<MainPanel> panel_;
  const rt::Ref<AntiAddiction> antiAddiction_;
  rt::Ref<CMD_MSG_Account> accountData_;
  /// Whether the last account push listed a character.
  bool playerTrue_ = false;
  bool firstRequestsSent_ = false;
  double loginClockMs_ = 0;
};

}  // namespace kesra::main
