#pragma once

#include "runtime/mvc/Notification.h"
#include "ui/story/GuideTipHold.h"

namespace kesra {
struct SceneEvent;
}

namespace kesra::fight {
class MsgGameData;
}

namespace kesra::worldmap {

class StageClearShow;

/// Takes the player through a stage. Touching the monster starts a fight, whose end leads to the next monster of the
/// wave, to the portal to the next wave, to the clear show, or after a defeat to the same monster again.
class StageFightLoop : public rt::Object {
 public:
  StageFightLoop();

  /// Places the current monster, and sets the player off if he fights automatically.
  void backStageMonsterScene();
  /// The monster has been touched.
  void fightHandler(const SceneEvent& touch);

  // What the fight module reports, in the order of a fight.
  void onRefused(const rt::Notification& note);
  void onFightShown();
  void onEnemyFallen(const rt::Notification& note);
  void onPracticeWon(const rt::Notification& note);
  void onPlaybackEnd();
  void onReplay();
  void onFightOver(const rt::Notification& note);

  /// The stage is left for the chart: a clear that still stands closes as its own close would.
  void leaveTheClear();

 private:
  using Record = rt::Ref<fight::MsgGameData>;

  void scriptStartFight() const;
  void pveOverFn(const Record& record);
  /// Plays the plot that follows the fight, if there is one, before `afterFight`.
  void scriptHandler(const Record& record);
  void afterFight(const Record& record);
  void overFight(const Record& record);
  /// Whether the guide's tips wait, as the captain stands between a stage's groups.
  void holdTipsBetweenGroups(bool held);

  /// Of the monster last touched.
  int monsterFlag_ = 0, monsterOrder_ = 0;
  rt::Ref<StageClearShow> clearShow_;
  GuideTipHold tipsBetweenGroups_;
  bool watchesTheMap_ = false;
};

}  // namespace kesra::worldmap
