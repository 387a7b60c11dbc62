#pragma once

#include "runtime/mvc/Notification.h"

namespace kesra::newmainmenu {

class NewMainMenuPanel;
class NewSecondaryButtonWnd;

/// Turns the replies that other modules pass on into the state of the menu's buttons, and into chat lines.
class EventStateNotifications : public rt::Object {
 public:
  explicit EventStateNotifications(const rt::Ref<NewMainMenuPanel>& panel) : panel_(panel) {}

  void onActivityList(const rt::Notification& note);
  void onActivityClaim(const rt::Notification& note);
  void onGiftPacks(const rt::Notification& note);
  void onOnlineReward(const rt::Notification& note);
  void onQuiz(const rt::Notification& note);
  void onGuildBonus(const rt::Notification& note);
  void onGuildBoss(const rt::Notification& note);
  void onIslandWar(const rt::Notification& note);
  void onDailyBonusState(const rt::Notification& note);
  void onRankSalary(const rt::Notification& note);
  /// These two read the raw message.
  void onCrossServerState(const rt::Notification& note);
  void onCrossServerStage(const rt::Notification& note);

 private:
  /// Empty until it is built.
  rt::Ref<NewSecondaryButtonWnd> secondaryBar() const;
  bool hasCrossServerButton() const;
  void showCrossServerStage(int stage, bool signedUp);

  const rt::Ref<NewMainMenuPanel> panel_;
};

}  // namespace kesra::newmainmenu
