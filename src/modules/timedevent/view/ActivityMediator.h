#pragma once

#include "modules/timedevent/model/SiegeMessages.h"
#include "modules/timedevent/model/TimedEventNote.h"
#include "ui/basic/BasicMediator.h"

namespace kesra::timedevent {

class ActivityEvent;
class ActivityPanel;

/// The one controller of the four timed events, for the life of the app: it opens and closes their windows, turns
/// the windows' actions into requests, reads every reply and push, hands the fights to the fight module, and adds
/// the experience of every fight record to the line-up.
class ActivityMediator : public BasicMediator {
 public:
  static constexpr const char* NAME = TimedEventNote::MEDIATOR;

  explicit ActivityMediator(const rt::Ref<ActivityPanel>& panel);

  /// The event whose window was last asked to be built.
  int activityType = 0;
  /// The last island fight was won.
  bool fightOver = false;
  /// From the player's wish to open the island war until it is left.
  bool isShowIsland = false;
  IslandTimes islandDownTime;
  rt::Ref<Msg20180> worldBossMsg;
  rt::Ref<Msg20260> guildBossMsg;
  rt::Ref<Msg20199> siegeMsg;

 private:
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void onAction(ActivityEvent& event);

  // Opening, closing and leaving
  void sendShow(int type);
  void showModule(int type);
  void callFromWin(int type);
  void closeModule(int type);
  void backCity(int type);
  void clearScene(bool shown, int screen);
  void intoFight(int step);
  bool isCurrentFight(int type) const;
  /// Whether a state reply may open its event: between its "show" and its `backCity`.
  bool isWanted(int type) const;

  // Replies
  void readEnterWorldBoss(const rt::Notification& note);
  void readGetWorldBossState(const rt::Notification& note);
  void readGetMyWorldBoss(const rt::Notification& note);
  void readRevive(const rt::Notification& note);
  void readBuyStrengthen(const rt::Notification& note);
  void read20258(const rt::Notification& note);
  void read20260(const rt::Notification& note);
  void read20262(const rt::Notification& note);
  void read20197(const rt::Notification& note);
  void read20199(const rt::Notification& note);
  void read20200(const rt::Notification& note);
  void read20201(const rt::Notification& note);
  void read20202(const rt::Notification& note);
  void read20203(const rt::Notification& note);
  void read20233(const rt::Notification& note);
  void read20240(const rt::Notification& note);
  void read20235(const rt::Notification& note);
  void read20236(const rt::Notification& note);
  void read20238(const rt::Notification& note);
  void read20239(const rt::Notification& note);
  void read20269(const rt::Notification& note);
  void read20271(const rt::Notification& note);

  // Fights
  void onBossOver(const rt::Notification& note);
  void onGuildBossOver(const rt::Notification& note);
  void onSiegeOver(const rt::Notification& note);
  void onIslandOver(const rt::Notification& note);
  void read20188(const rt::Notification& note);
  void read20266(const rt::Notification& note);
  void read20204(const rt::Notification& note);
  void read20237(const rt::Notification& note);
  void onIslandFightStart(const rt::Notification& note);
  void onFightRecord(const rt::Notification& note);
  void onIslandBuffer(const rt::Notification& note);
  void onPlaybackEnd(const rt::Notification& note);
  void onStageShaded(const rt::Notification& note);

  // Pushes
  void read30229(const rt::Notification& note);
  void read30230(const rt::Notification& note);
  void read30231(const rt::Notification& note);
  void read30232(const rt::Notification& note);
  void read30238(const rt::Notification& note);
  void read30242(const rt::Notification& note);
  void read30247(const rt::Notification& note);

  const rt::Ref<ActivityPanel> panel_;
  /// The events between their "show" and their `backCity`.
  bool wanted_[5] = {};
  /// The events whose window's layout has been asked for and not yet built.
  bool building_[5] = {};
};

}  // namespace kesra::timedevent
