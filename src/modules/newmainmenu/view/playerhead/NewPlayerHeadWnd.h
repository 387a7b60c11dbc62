#pragma once

#include "modules/newmainmenu/view/MenuWindow.h"

namespace kesra {
struct CMD_MSG_RESTPLAYER_COORD;
}

namespace kesra::newmainmenu {

class NewPlayerHeadWndFlagControlExecutor;
class NewPlayerHeadWndOtherPlayerDisplayExecutor;
class NewPlayerHeadWndTipsExecutor;
class NewPlayerHeadWndUpdateExecutor;

/// The player's portrait, level, money, vigour and power, and the card of another player.
class NewPlayerHeadWnd : public MenuWindow {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.PlayerHead";
  /// The touch builds keep the currencies in this drop-down.
  static constexpr char kWallet[] = "playerHead.ziJinBtn";

  NewPlayerHeadWnd() : MenuWindow("NewPlayerHeadWnd") {}

  /// Whether the head that was made last is shown.
  static bool isVisible();

  void updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>& scene, int flag = kNoFlag) override;
  /// Shows the character's values, and rewrites the tips.
  void updateAll();
  /// Without a record the card is hidden.
  void displayOtherPlayer(const rt::Ref<CMD_MSG_RESTPLAYER_COORD>& player);
  /// What the next vigour purchase costs and brings.
  std::string getVigorTxt() const;

  /// Loads a picture into a group, whose place the layout decides. An empty url clears it.
  void showIcon(std::string_view key, std::string_view url) const;

  void setVisible(bool visible) override;

 protected:
  void onMade() override;
  std::string layoutKey(std::string_view key) const override;

 private:
  rt::Ref<NewPlayerHeadWndUpdateExecutor> update_;
  rt::Ref<NewPlayerHeadWndOtherPlayerDisplayExecutor> otherPlayer_;
  rt::Ref<NewPlayerHeadWndFlagControlExecutor> flagControl_;
  rt::Ref<NewPlayerHeadWndTipsExecutor> tips_;
};

}  // namespace kesra::newmainmenu
