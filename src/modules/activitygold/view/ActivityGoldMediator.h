#pragma once

#include "engine/display/Graph.h"
#include "modules/activitygold/view/ActivityGoldWin.h"
#include "runtime/mvc/Mediator.h"

namespace kesra::activitygold {

/// The gold draw's place among the pop-ups; its window is made on first use and kept.
class ActivityGoldPanel : public Graph {
 public:
  const rt::Ref<ActivityGoldWin>& activityGoldWin();
  bool loadWinTF() const { return window_ && window_->dic; }
  void showModule(int drawsMade) { activityGoldWin()->showModel(drawsMade); }
  void closeModule() {
    if (window_) window_->closeModel();
  }
  void startMc(const rt::Ref<Msg20298>& result) { activityGoldWin()->startMc(result); }

 private:
  rt::Ref<ActivityGoldWin> window_;
};

/// Opens the gold draw and sends its draws; the jump game's mediator hands on their replies.
class ActivityGoldMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "ActivityGoldMediator";

  explicit ActivityGoldMediator(const rt::Ref<ActivityGoldPanel>& panel);

 private:
  rt::Ref<ActivityGoldPanel> view() const { return viewComponent().cast<ActivityGoldPanel>(); }
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void onOpen(const rt::Notification& note);
  void onBack(const rt::Notification& note);
  void onRefused(const rt::Notification&);
  void onReady(const rt::Value&);

  bool layoutAsked_ = false;
};

}  // namespace kesra::activitygold
