#include "modules/task/view/TaskTracerPannel.h"

#include "modules/task/model/TaskEvent.h"
#include "modules/task/view/TaskTracerWin.h"

namespace kesra::task {

const rt::Ref<TaskTracerWin>& TaskTracerPannel::taskTracerWin() {
  if (window_) return window_;
  window_ = rt::make<TaskTracerWin>();
  // The tracer asks nothing of the server through actions: its lines go through the mediator's hooks instead.
  window_->on(TaskEvent::ACTION, {this, [](const TaskEvent&) {}});
  window_->setCallBack({this, [this](const rt::Value&) { askList_(); }});
  addChild(window_);
  return window_;
}

void TaskTracerPannel::setCallTaskId(rt::Callback<void(const rt::Ref<TaskListVO>&)> openTask) {
  taskTracerWin()->setCallTaskId(std::move(openTask));
}

void TaskTracerPannel::setCasllDailyTask(rt::Callback<> openDaily) {
  taskTracerWin()->setCallDailyTask(std::move(openDaily));
}

void TaskTracerPannel::initValue(const TaskList& list, bool publish) { taskTracerWin()->initValue(list, publish); }

}  // namespace kesra::task
