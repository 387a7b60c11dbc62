#pragma once

#include "engine/display/Graph.h"
#include "modules/activityresurrect/view/ActivityResurrectWin.h"
#include "runtime/mvc/Mediator.h"

namespace kesra::activityresurrect {

/// The event's place among the pop-ups; its one window is made on first use and kept.
class ActivityResurrectPanel : public Graph {
 public:
  const rt::Ref<ActivityResurrectWin>& resurrectWin();
  bool loadWinTF() { return resurrectWin()->dic != nullptr; }
  void showModel() { resurrectWin()->openInterface(); }
  void closeModule() { resurrectWin()->setVisible(false); }

 private:
  rt::Ref<ActivityResurrectWin> window_;
};

/// Opens the blessing event, turns its window's actions into requests and feeds it the replies.
class ActivityResurrectMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "ActivityResurrectMediator";

  explicit ActivityResurrectMediator(const rt::Ref<ActivityResurrectPanel>& panel);

 private:
  rt::Ref<ActivityResurrectPanel> view() const { return viewComponent().cast<ActivityResurrectPanel>(); }
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void onBuilt(const rt::Value&);
  void open();
  void onAction(const ActivityResurrectEvent& action);
  void onCount(const rt::Notification& note);
  void onList(const rt::Notification& note);
  void onBlessed(const rt::Notification& note);

  int activityId_ = 0;
  bool layoutAsked_ = false;
};

}  // namespace kesra::activityresurrect
