#pragma once

#include "modules/newmainmenu/view/ButtonBar.h"

namespace kesra::newmainmenu {

class NewMainButtonWndFlagControlExecutor;

/// The row of feature buttons at the foot of the screen, with the mouse build's experience bar.
class NewMainButtonWnd : public ButtonBar {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.MainButton";
  /// The touch builds keep their buttons in this container.
  static constexpr char kTouchBar[] = "mobileMainBtn";

  NewMainButtonWnd() : ButtonBar("NewMainButtonWnd") {}

  void updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>& scene, int flag = kNoFlag) override;
  bool bMove() const override;
  void clearScrollMove() override;
  /// Turns the touch builds' carousel until the button of that menu name is in the middle.
  void gotoBtnByName(std::string_view menuName);
  void flashExperience(bool on) { setFlashing("experienceSp.experience", on); }
  void flashGuild(bool on) { setFlashing("guildSp.guild", on); }

  /// The step between two buttons, and the place of the first, as the layout has them.
  int m_BtnWidth = 70;
  rt::Point m_BasicBtnPoint;

 protected:
  void onMade() override;
  std::string layoutKey(std::string_view key) const override;

 private:
  rt::Ref<NewMainButtonWndFlagControlExecutor> flagControl_;
};

}  // namespace kesra::newmainmenu
