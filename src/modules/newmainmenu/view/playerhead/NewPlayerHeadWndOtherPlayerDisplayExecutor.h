#pragma once

#include "ui/custom/Executor.h"

namespace rt {
class PointerEvent;
}

namespace kesra {
struct CMD_MSG_RESTPLAYER_COORD;
}

namespace kesra::newmainmenu {

class NewPlayerHeadWnd;

/// Fills the card of a player who was picked in the scene, and hides it at a press anywhere else.
class NewPlayerHeadWndOtherPlayerDisplayExecutor : public Executor<NewPlayerHeadWnd> {
 public:
  explicit NewPlayerHeadWndOtherPlayerDisplayExecutor(const rt::Ref<NewPlayerHeadWnd>& window);

  void displayOtherPlayer(const rt::Ref<CMD_MSG_RESTPLAYER_COORD>& player);
  void release() override;

 private:
  void start();
  void onStagePress(const rt::PointerEvent& press);
};

}  // namespace kesra::newmainmenu
