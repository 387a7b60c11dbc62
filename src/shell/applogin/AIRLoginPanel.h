#pragma once

#include <vector>

#include "runtime/display/Container.h"

namespace rt {
class ArtClip;
}

namespace kesra::applogin {

class LogoWin;
class ServiceWin;

/// The title screen: a background, falling petals and a prompt to tap, and above them the server list.
class AIRLoginPanel : public rt::Container {
 public:
  /// Both are made on first use.
  rt::Ref<ServiceWin> serviceWin();
  rt::Ref<LogoWin> logoWin();

  /// For a build that opens with the logos: subscribe it to LOAD_BACKGROUND of `LogoHelper`.
  void onLogosEnded();
  /// Waits for the tap that starts the login.
  void showPrompt();
  void showLogin();
  /// The title's background and the server list at once, for a player whom the channel knows already.
  void showServerList();
  void dispose();

 private:
  void onMade() override;
  void onAddedToStage();
  void showBackground();
  void addPetals();
  void removePetals();
  void onTap();
  void onListFailed();

  std::vector<rt::Ref<rt::ArtClip>> petals_;
  rt::Ref<rt::ArtClip> prompt_;
  rt::Ref<ServiceWin> serviceWin_;
  rt::Ref<LogoWin> logoWin_;
};

}  // namespace kesra::applogin
