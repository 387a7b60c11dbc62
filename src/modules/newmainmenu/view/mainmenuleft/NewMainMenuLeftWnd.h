#pragma once

#include "modules/newmainmenu/view/MenuWindow.h"

namespace kesra::newmainmenu {

class NewMainMenuLeftWndUpdateNotification;

/// The mouse build's four quick entries, each with a line that tells its state.
class NewMainMenuLeftWnd : public MenuWindow {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.LeftSecondary";

  NewMainMenuLeftWnd() : MenuWindow("NewMainMenuLeftWnd") {}

  /// Stacks the entries that show. Nothing flies in here.
  void updateCurrFlagDisplay(const rt::Ref<SceneButtonVO>& scene, int flag = kNoFlag) override;

  /// The gold that clearing a cool-down costs now.
  int getPVPSkipCDTimeCost() const;
  int getEquipSkipCDTimeCost() const;

 protected:
  void onMade() override;

 private:
  void onLoadWndOK();

  rt::Ref<NewMainMenuLeftWndUpdateNotification> status_;
};

}  // namespace kesra::newmainmenu
