#pragma once

#include "runtime/mvc/Notification.h"

namespace kesra::newmainmenu {

class NewMainMenuPanel;

/// The notifications by which the other modules build, show, hide and refresh the menu. A window that does not exist
/// yet is left out.
class ControlNotifications : public rt::Object {
 public:
  explicit ControlNotifications(const rt::Ref<NewMainMenuPanel>& panel) : panel_(panel) {}

  void onInit();
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void onManage(const rt::Notification& note);
  void onDelayRegistOK();
  void onTownShown();
  void onUpdateVIPAwardBtn();
  void onUpdateDailyActivityState();
  void onUpdateForcesState(const rt::Notification& note);
  void onFlagUnlocked(const rt::Notification& note);
  void onShipFlagOn();
  void onGotoBtnByName(const rt::Notification& note);
  void onFriendStopShake();
  void onDailyBonusHide();
  void onCallOtherPlayer(const rt::Notification& note);
  void onRoleBuff();
  void onSoundSwitched();

 private:
  void showNews(std::string_view type);
  void setPrivateChatWaiting(bool waiting);

  const rt::Ref<NewMainMenuPanel> panel_;
  int registrations_ = 0;
};

}  // namespace kesra::newmainmenu
