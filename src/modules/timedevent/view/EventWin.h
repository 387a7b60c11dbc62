#pragma once

#include <optional>
#include <string_view>

#include "runtime/core/Geometry.h"
#include "ui/custom/BaseWin.h"

namespace rt {
class TextBox;
}

namespace kesra {
class Button;
class CountDownHelp;
class Graph;
}  // namespace kesra

namespace kesra::timedevent {

/// What the three event windows share: the scene they lie over, the switch between scene and fight, the event's
/// countdown, and death with its revive panel and two countdowns.
class EventWin : public BaseWin {
 public:
  bool getIsFight() const { return isFight_; }
  /// Ends death at once, after a paid revival.
  void clearReviveTime();

 protected:
  /// Changes the scene, and clears it of monsters, NPCs and other players.
  static void enterScene(int sceneID);
  /// Keeps walking inside the rectangle; none lifts the limit.
  static void confine(std::optional<rt::Rect> strip);
  static void allowWalking(bool allowed);
  static void greyScene(bool grey);

  /// Binds "bossWin", the revive panel and "timeOver", and centres the panel on the touch builds.
  void bindCommon();
  void onClick(const rt::Ref<rt::Node>& widget, rt::Callback<> handler);
  void raise(int action, int sub = 0, int monster = 0, rt::Value fight = {});
  /// Shows or hides the window for a fight; walking and the position reports follow.
  void setSceneMode(bool shown);
  /// Starts the event's countdown the first time, and later only gives it the new end.
  void countDown(double end, rt::Callback<> slow, rt::Callback<> fast = {});

  /// Death with `timeLeft` ms: the revive panel, or after a wait only the strip.
  void onDeath(double timeLeft, const rt::Rect& strip);
  /// The big countdown of the time left on the revive panel.
  void waitRevive();
  virtual void endDeath();
  /// Stops and drops the countdowns.
  void stopCountdowns();
  /// Whatever takes pointer input in the scene while the player lives: the boss, the monster groups.
  virtual void setTargetsEnabled(bool) {}
  double reviveTimeLeft() const;

  rt::Ref<Graph> bossWin_, revive_;
  rt::Ref<rt::Node> timeOver_, clrNumber_;
  rt::Ref<rt::TextBox> definiteTime_;
  rt::Ref<CountDownHelp> activityTime_, backTime_, bigBackTime_;
  bool isFight_ = false;
  /// False after the player chose to wait with the big countdown.
  bool deadWin_ = true;
};

}  // namespace kesra::timedevent
