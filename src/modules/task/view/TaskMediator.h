#pragma once

#include "modules/task/model/TaskListVO.h"
#include "ui/basic/ViewMediator.h"

namespace kesra::task {

class TaskPannel;

/// The hub of the task exchange: it sends the requests of the task window and the tracer, and hands every list that
/// comes back to the window that shows it.
class TaskMediator : public ViewMediator<TaskMediator, TaskPannel> {
 public:
  static constexpr char NAME[] = "taskMediator";

  TaskMediator(std::string_view name, const rt::Ref<TaskPannel>& panel);

  void onRegister() override;

 private:
  /// Whose state request a state reply answers.
  enum class Origin { Unset, TaskWindow, Tracer };

  void onMiniMapReady(const rt::Notification& note);
  void onInit(const rt::Notification& note);
  void onShow(const rt::Notification& note);
  void onList(const rt::Notification& note);
  void onReward(const rt::Notification& note);
  void onState(const rt::Notification& note);

  void askList(int listType);
  void askState(int taskId);
  void askReward(int taskId);
  void askAllLists();
  void onWindowDisposed();

  Origin origin_ = Origin::Unset;
};

}  // namespace kesra::task
