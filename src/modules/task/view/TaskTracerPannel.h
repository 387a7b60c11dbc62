#pragma once

#include "engine/display/Graph.h"
#include "modules/task/model/TaskListVO.h"

namespace kesra::task {

class TaskTracerWin;

/// The tracer's place on the main screen. It holds the tracer window and passes the mediator's hooks on to it.
class TaskTracerPannel : public Graph {
 public:
  /// Made and added on first use; its build callback is the list request.
  const rt::Ref<TaskTracerWin>& taskTracerWin();

  void preset10057quest(rt::Callback<> askList) { askList_ = std::move(askList); }
  void setCallTaskId(rt::Callback<void(const rt::Ref<TaskListVO>&)> openTask);
  void setCasllDailyTask(rt::Callback<> openDaily);
  void initValue(const TaskList& list, bool publish = true);

 private:
  rt::Ref<TaskTracerWin> window_;
  rt::Callback<> askList_;
};

}  // namespace kesra::task
