#pragma once

#include "data/model/activity/ErnieMessages.h"
#include "modules/activitymali/view/ActivityMaliWin.h"
#include "runtime/mvc/Mediator.h"

namespace kesra::activitymali {

/// Opens the jump game and sends its jumps. It reads every draw reply: its own activity's, and the gold draw's, which
/// it hands on.
class ActivityMaliMediator : public rt::Mediator {
 public:
  static constexpr char NAME[] = "ActivityMaliMediator";

  explicit ActivityMaliMediator(const rt::Ref<ActivityMaliWin>& window);

  /// `Activity_Id` of the activity row titled "嘟嘟顶顶"; 0 without one.
  static int jumpActivity();

 private:
  rt::Ref<ActivityMaliWin> view() const { return viewComponent().cast<ActivityMaliWin>(); }
  void onShow(const rt::Notification& note);
  void onHide(const rt::Notification& note);
  void onList(const rt::Notification& note);
  void onDraw(const rt::Notification& note);
  void onReady(const rt::Value&);
  void jump(const ActivityMaliEvent& action);

  int activityId_ = 0;
  /// A state request is out while the window has no layout.
  bool isSend10297 = false;
  bool layoutAsked_ = false;
  rt::Ref<Msg20297> last_;
};

}  // namespace kesra::activitymali
