#pragma once

#include "ui/basic/BasicNotification.h"

namespace kesra::dailyactivity {

/// The reactions of the board's command and mediator, one a notification.

class DailyActivityPanelCreateNotification : public BasicNotification {
 public:
  DailyActivityPanelCreateNotification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

class DailyActivityPanelShowNotification : public BasicNotification {
 public:
  DailyActivityPanelShowNotification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

/// Hands a state record of one timed event to the window; a body of another kind arrives as none.
template <class Record>
class StateNotification : public BasicNotification {
 public:
  StateNotification() : BasicNotification(Record::NOTE) {}
  void execute(const rt::Ref<BasicVO>& record) override { pass(record.as<Record>()); }

 private:
  void pass(const rt::Ref<BasicVO>& state);
};

}  // namespace kesra::dailyactivity

#include "data/model/daily/DailyEventStates.h"

namespace kesra::dailyactivity {

class WorldBossStateNotification : public StateNotification<DailyBossVO> {};
class SiegeStateNotification : public StateNotification<DailySiegeVO> {};
class IslandsWarStateNotification : public StateNotification<DailyIslandsWarVO> {};
class UnionBattleStateNotification : public StateNotification<DailyUnionBattleVO> {};

/// Enters an activity: the timed events' window, or the guild battle's live view.
class DailyActivityNotification : public BasicNotification {
 public:
  DailyActivityNotification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

/// The automatic-joining settings, for the window's boxes.
class OnRecieveMsg20310Notification : public BasicNotification {
 public:
  OnRecieveMsg20310Notification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

/// A switch was answered, whatever it says: the settings are asked again.
class OnRecieveMsg20311Notification : public BasicNotification {
 public:
  OnRecieveMsg20311Notification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

}  // namespace kesra::dailyactivity
