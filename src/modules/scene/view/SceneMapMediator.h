#pragma once

#include "runtime/mvc/Mediator.h"

namespace kesra {
class MessageVO;
struct SceneEvent;
class SceneMapWin;
class ScenePanel;
}  // namespace kesra

namespace kesra::scene {

class AutoRoute;

/// Keeps the scene in step with the server (positions, levels), and passes the other modules' wishes on to its window.
class SceneMapMediator : public rt::Mediator {
 public:
  static constexpr std::string_view NAME = "SceneMapMediator";

  explicit SceneMapMediator(const rt::Ref<SceneMapWin>& window);

  void setScenePanel(const rt::Ref<ScenePanel>& panel);
  void onRegister() override;

 private:
  void sendPosition(const SceneEvent& event);
  void onPlayers(const rt::Notification& note);
  void showPlayers(rt::Ref<MessageVO> push);
  void onLevelUp(const rt::Notification& note);
  void onPortal();
  void onSearchTownNpc(const rt::Notification& note);

  const rt::Ref<SceneMapWin> window_;
  const rt::Ref<AutoRoute> route_;
  rt::Weak<ScenePanel> panel_;
  /// Shown again whenever a figure of the own player is ready.
  rt::Ref<MessageVO> lastPlayers_;
};

}  // namespace kesra::scene
