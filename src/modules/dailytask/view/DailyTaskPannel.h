#pragma once

#include "engine/display/Graph.h"
#include "modules/task/model/TaskListVO.h"
#include "runtime/core/Callback.h"

namespace kesra::dailytask {

class DailytaskWin;
struct DailyTaskEvent;

/// The daily tasks' place among the pop-ups. It owns the window, made on first use, and turns the window's actions
/// into the calls that the mediator fills in.
class DailyTaskPannel : public Graph {
 public:
  using TaskCall = rt::Callback<void(int)>;

  const rt::Ref<DailytaskWin>& dailytaskWin();

  void openLogic();
  void analysisTaskList(const task::TaskList& list);
  bool hasInit();
  void questList();
  int getQickFinishPrice(int taskId);
  void presetIOSclean(rt::Callback<> clean);
  /// Forgets the window; the next access makes a new one.
  void dropWindow();

  void presetToget_10057(rt::Callback<> call) { list_ = std::move(call); }
  void presetToget_10075(TaskCall call) { accept_ = std::move(call); }
  void presetToget_10083(TaskCall call) { quickComplete_ = std::move(call); }
  void presetToget_10084(TaskCall call) { refresh_ = std::move(call); }
  void presetToget_10085(TaskCall call) { giveUp_ = std::move(call); }
  void presetToget_10058(TaskCall call) { claim_ = std::move(call); }
  void presetToShowTips(rt::Callback<void(const std::string&)> call) { tips_ = std::move(call); }

 private:
  void onAction(DailyTaskEvent& event);

  rt::Ref<DailytaskWin> window_;
  rt::Callback<> list_;
  TaskCall accept_, quickComplete_, refresh_, giveUp_, claim_;
  rt::Callback<void(const std::string&)> tips_;
};

}  // namespace kesra::dailytask
