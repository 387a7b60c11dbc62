#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra {
class MainMenuManage;
}

namespace kesra::game {

class GamePanel;
class LibraryPreloader;
class LoadingGroups;
class ObjectResourceService;

/// Installs the shell's services, starts the loading groups and then the main module, and relays the orders that show
/// and hide the pieces of the main screen.
class GameMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "GameMediator";

  explicit GameMediator(const rt::Ref<GamePanel>& panel);

  void onRegister() override;

 private:
  void installServices();
  void loadPackagedConfig();
  void passXMLRes(const rt::Notification& note);
  void startMainModule();

  void showMenus(const rt::Notification& note);
  void hideMenus(const rt::Notification& note);
  void arrangeMenus(const rt::Notification& note);
  static rt::Ref<MainMenuManage> menusFor(const rt::Notification& order);

  const rt::Ref<GamePanel> panel_;
  const rt::Ref<LoadingGroups> groups_;
  const rt::Ref<LibraryPreloader> preloader_;
  const rt::Ref<ObjectResourceService> objectResources_;
  bool menusShown_ = false;
};

}  // namespace kesra::game
