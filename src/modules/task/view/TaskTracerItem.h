#pragma once

#include <string>

#include "engine/display/Graph.h"
#include "modules/task/model/TaskListVO.h"

namespace kesra {
class TextField;
}

namespace rt {
class TextEvent;
}

namespace kesra::task {

/// One line of the tracer: a tag, the task's name and, while it is in progress, its condition and progress. Every
/// link of the line leads to the line's route target.
class TaskTracerItem : public Graph {
 public:
  /// The target of a line of a finished task.
  static constexpr char kTaskOk[] = "taskOk";

  explicit TaskTracerItem(rt::Ref<TaskListVO> task);

  rt::Ref<TextField> txt;
  rt::Ref<TaskListVO> tasklistvo;
  std::string m_TaskEventTxt;

  /// Raises the line's event, as a click on any of its links does.
  void follow();

 private:
  void onLink(const rt::TextEvent& event);

  rt::Ref<TextField> tag_;
};

}  // namespace kesra::task
