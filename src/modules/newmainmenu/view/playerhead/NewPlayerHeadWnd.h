#pragma once

#include "modules/newmainmenu/view/MenuWindow.h"

namespace kesra {
struct CMD_MSG_RESTPLAYER_COORD;
}

namespace kesra::newmainmenu {

/// The player's portrait, level, money, vigour and power, and the card of another player.
class NewPlayerHeadWnd : public MenuWindow {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.PlayerHead";

  NewPlayerHeadWnd() : MenuWindow("NewPlayerHeadWnd") {}

  void updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>&, int = kNoFlag) override {}
  void updateAll() {}
  /// Without a record the card is hidden.
  void displayOtherPlayer(const rt::Ref<CMD_MSG_RESTPLAYER_COORD>&) {}
  std::string getVigorTxt() const { return {}; }

 protected:
  void onMade() override { on(NewMainMenuEvent::EVENT_WNDLOAD_OK, {this, &MenuWindow::announceInitialised}); }
};

}  // namespace kesra::newmainmenu
