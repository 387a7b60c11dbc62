#pragma once

#include <string>
#include <vector>

#include "modules/task/model/TaskListVO.h"
#include "runtime/core/Geometry.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class ToggleButton;
}

namespace rt {
class PointerEvent;
}

namespace kesra::task {

struct TaskEvent;
class TaskTracerItem;

/// The small list of tasks on the main screen: the tasks in progress and those whose reward waits. The mouse build
/// shows it as a panel of lines; the touch builds show only the next-task button, which follows the first line.
class TaskTracerWin : public BaseWin {
 public:
  static constexpr std::string_view kLayout = "com.quorin.swc.Quicktask";

  void init() override;

  void setCallTaskId(rt::Callback<void(const rt::Ref<TaskListVO>&)> openTask) { openTask_ = std::move(openTask); }
  void setCallDailyTask(rt::Callback<> openDaily) { openDaily_ = std::move(openDaily); }
  /// Takes a full list; one that comes before the layout is dropped. Without `publish` the character's task states
  /// stay as they were.
  void initValue(const TaskList& list, bool publish = true);
  void setVisable(bool visible);

  const std::vector<rt::Ref<TaskTracerItem>>& completedLines() const { return completed_; }
  const std::vector<rt::Ref<TaskTracerItem>>& otherLines() const { return others_; }

 private:
  void selectTab(bool left);
  void filterAndLayout();
  void showForm(bool expanded);
  void scroll(double by);
  void fitWholeLines();
  void onClick(const rt::PointerEvent& event);
  void onPointer(bool over);
  void onTaskOk(const TaskEvent& event);
  void onTaskGoing(const TaskEvent& event);
  void activate(TaskTracerItem& line, bool finished);
  void nextTask();

  rt::Callback<void(const rt::Ref<TaskListVO>&)> openTask_;
  rt::Callback<> openDaily_;
  std::string filter_ = "3,4";
  int chosenTab_ = -1;  ///< -1 before a tab was chosen, 0 left, 1 right.
  TaskList tasks_;
  std::vector<rt::Ref<TaskTracerItem>> completed_, others_;
  double contentHeight_ = 0;
  /// The lines' view, and how far down the layout lets it reach; it shows whole lines only, and ends with the last
  /// that it holds to its foot.
  rt::Rect window_{0, 0, 175, 140};
  double viewHeight_ = 140;

  rt::Ref<rt::Node> max_, min_, next_, bh_, page_;
  rt::Ref<ToggleButton> leftTab_, rightTab_;
  rt::Ref<rt::Container> lines_;
};

}  // namespace kesra::task
