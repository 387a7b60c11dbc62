/*
 * Makes the task window when it is first needed and turns its action events into calls of the
 * list, state and reward hooks. The window's own callback leads back to showLogic, which hands
 * over the remembered task.
 */
#include "modules/task/view/TaskPannel.h"

#include "modules/task/model/TaskEvent.h"
#include "modules/task/view/TaskWin.h"
#include "ui/story/PlotHelper.h"

namespace kesra::task {

const rt::Ref<TaskWin>& TaskPannel::taskWin() {
  if (window_) return window_;
  window_ = rt::make<TaskWin>();
  window_->on(TaskEvent::ACTION, {this, &TaskPannel::onAction});
  window_->setCallBack({this, [this](const rt::Value&) { showLogic(); }});
  window_->presetIOSclean(clean_);
  addChild(window_);
  return window_;
}

void TaskPannel::refreshData(const TaskList& list) { taskWin()->refreshData(list); }

void TaskPannel::showLogic() { taskWin()->showLogic(remembered_); }

bool TaskPannel::hasInit() const { return window_ && window_->dic; }

void TaskPannel::presetIOSclean(rt::Callback<> hook) {
  // The hook is kept as well as passed on, so it reaches the window whether it is set before or
  // after the window is made.
  clean_ = std::move(hook);
  if (window_) window_->presetIOSclean(clean_);
}

void TaskPannel::onAction(const TaskEvent& event) {
  const int value = rt::toInt(event.data);
  switch (event.actionType) {
    case TaskEvent::kAskList:
      return askList_(value);
    case TaskEvent::kAcknowledge:
      return askState_(value);
    case TaskEvent::kClaimReward:
      PlotHelper::getInstance()->hideOrShowGuide(0);
      return askReward_(value);
    default:
      return;
  }
}

}  // namespace kesra::task
