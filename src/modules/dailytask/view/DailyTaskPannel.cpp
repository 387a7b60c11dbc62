/*
 * Keeps the one daily task window and translates its numbered actions into calls of the slots that
 * the mediator fills. Calls from the mediator go the other way and are passed to the window, which
 * is created by whichever of them comes first.
 */
#include "modules/dailytask/view/DailyTaskPannel.h"

#include "modules/dailytask/model/DailyTaskEvent.h"
#include "modules/dailytask/view/DailytaskWin.h"
#include "ui/utils/ErrorUtils.h"

namespace kesra::dailytask {

const rt::Ref<DailytaskWin>& DailyTaskPannel::dailytaskWin() {
  if (!window_) {
    window_ = rt::make<DailytaskWin>();
    // The window runs this once its layout is built, which completes a first opening that could
    // just request the layout.
    window_->setCallBack({this, [this](const rt::Value&) { openLogic(); }});
    window_->on(DailyTaskEvent::ACTION, {this, &DailyTaskPannel::onAction});
    addChild(window_);
  }
  return window_;
}

void DailyTaskPannel::openLogic() { dailytaskWin()->openLogic(); }
void DailyTaskPannel::analysisTaskList(const task::TaskList& list) { dailytaskWin()->analysisTaskList(list); }
bool DailyTaskPannel::hasInit() { return dailytaskWin()->isInit(); }
void DailyTaskPannel::questList() { dailytaskWin()->questList(); }
int DailyTaskPannel::getQickFinishPrice(int taskId) { return DailytaskWin::getQickFinishPrice(taskId); }
void DailyTaskPannel::presetIOSclean(rt::Callback<> clean) { dailytaskWin()->presetIOSclean(std::move(clean)); }

void DailyTaskPannel::dropWindow() {
  // A hidden window has left the display tree already.
  if (window_ && window_->parent().get() == this) removeChild(window_);
  window_ = nullptr;
}

void DailyTaskPannel::onAction(DailyTaskEvent& event) {
  // Converted once for all actions; the list request and the tip text ignore it. For a refresh it
  // is the kind, 0 or 1, and not a task id.
  const int id = rt::toInt(event.data);
  // An unset slot is skipped, so an action raised before the mediator has registered does nothing.
  const auto call = [id](const TaskCall& slot) {
    if (slot) slot(id);
  };
  switch (event.actionType) {
    case DailyTaskEvent::kListRequest:
      if (list_) list_();
      return;
    case DailyTaskEvent::kAccept:
      return call(accept_);
    case DailyTaskEvent::kQuickComplete:
      return call(quickComplete_);
    case DailyTaskEvent::kClaimReward:
      return call(claim_);
    case DailyTaskEvent::kGiveUp:
      return call(giveUp_);
    case DailyTaskEvent::kRefresh:
      return call(refresh_);
    case DailyTaskEvent::kShowTips:
      if (tips_) tips_(rt::toText(event.data));
      return;
    default:
      ErrorUtils::checkDailyTaskError();
  }
}

}  // namespace kesra::dailytask
