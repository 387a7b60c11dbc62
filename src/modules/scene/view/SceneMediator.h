#pragma once

#include <span>

#include "runtime/mvc/Mediator.h"

namespace kesra {
class ScenePanel;
}

namespace kesra::scene {

struct ModuleRow;

/// Starts the feature modules on the game screen, and shows and hides the scene map.
class SceneMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "SceneMediator";

  /// The rows of the module table that need no command.
  static void registerMainMenuModule(ScenePanel& screen);
  static void regsiterConsume(ScenePanel& screen);
  static void registerPersonTip(ScenePanel& screen);

  explicit SceneMediator(const rt::Ref<ScenePanel>& panel);

  void onRegister() override;

 private:
  void registerAllModule(std::span<const ModuleRow> modules);
  void onEnter();
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void onMiniMapReady(const rt::Notification& note);
  void sendIdentityMessage(const rt::Notification& note);
  void presentNpcAct(int npcID);

  const rt::Ref<ScenePanel> panel_;
};

}  // namespace kesra::scene
