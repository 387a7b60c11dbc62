#pragma once

#include "modules/arena/model/ArenaMessages.h"
#include "ui/basic/ViewMediator.h"

namespace rt {
class Timer;
}

namespace kesra {
class CMD_MSG_ROLE_DATA;
}

namespace kesra::arena {

class ArenaPanel;
class ArenaWin;
struct ArenaEvent;

/// The arena's traffic with the server: it turns the window's events into requests, fights and confirmations, and
/// the replies into the character's figures and the window's lists. Leaving the arena replaces it with a fresh one.
class ArenaMediators : public ViewMediator<ArenaMediators, ArenaPanel> {
 public:
  static constexpr char NAME[] = "ArenaMediator";

  ArenaMediators(std::string_view name, const rt::Ref<ArenaPanel>& panel);

  void onRegister() override;
  void onRemove() override;

 private:
  rt::Ref<ArenaWin> window() const;
  void subscribe();
  void show();
  void onBuilt();
  void arenaScene();
  void refresh();

  void onStartPvp(ArenaEvent& event);
  void onBack();
  void onAugment();
  void onSurpass();
  void onLookOthers(ArenaEvent& event);
  void onHeroList(ArenaEvent& event);
  void onLookFight(ArenaEvent& event);

  void onChallengeList(const rt::Notification& note);
  void onPortraits(const rt::Notification& note);
  void onSkipOn(const rt::Notification& note);
  void onBought(const rt::Notification& note);
  void onSkipOff(const rt::Notification& note);
  void onHeroPage(const rt::Notification& note);
  void onOwnState(const rt::Notification& note);
  void onFirstPlaceLog(const rt::Notification& note);
  void onOwnLog(const rt::Notification& note);
  void onCooldownCleared(const rt::Notification& note);
  void onFightFought(const rt::Notification& note);
  void onAnnouncement(const rt::Notification& note);

  void bindRole();
  template <class T>
  void bindFigure(auto& property, void (ArenaWin::*show)(T, int));
  void startReminder();
  void onReminderTick();
  void prepareLog(bool appendShort);

  rt::Ref<CMD_MSG_ROLE_DATA> roleData_;
  int perid_ = 0;
  int awardTime_ = 0, awardTimeCount_ = 0;
  bool firstFlag_ = true;
  /// While the figures are first bound: their first call writes without a flash.
  bool binding_ = false;
  bool layoutAsked_ = false;
  rt::Ref<rt::Timer> reminder_;
};

}  // namespace kesra::arena
