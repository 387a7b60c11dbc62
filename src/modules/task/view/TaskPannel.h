#pragma once

#include "engine/display/Graph.h"
#include "modules/task/model/TaskListVO.h"

namespace kesra::task {

struct TaskEvent;
class TaskWin;

/// The task module's place in the scene: it holds the task window and turns the window's requests into the hooks
/// that the mediator installs.
class TaskPannel : public Graph {
 public:
  /// Made, added and listened to on first use.
  const rt::Ref<TaskWin>& taskWin();

  void refreshData(const TaskList& list);
  void showLogic();
  bool hasInit() const;
  void preseTaskListVO(const rt::Ref<TaskListVO>& task) { remembered_ = task; }

  void preset10057(rt::Callback<void(int listType)> hook) { askList_ = std::move(hook); }
  void preset10075(rt::Callback<void(int taskId)> hook) { askState_ = std::move(hook); }
  void preset10058(rt::Callback<void(int taskId)> hook) { askReward_ = std::move(hook); }
  void presetIOSclean(rt::Callback<> hook);

 private:
  void onAction(const TaskEvent& event);

  rt::Ref<TaskWin> window_;
  rt::Ref<TaskListVO> remembered_;
  rt::Callback<void(int)> askList_, askState_, askReward_;
  rt::Callback<> clean_;
};

}  // namespace kesra::task
