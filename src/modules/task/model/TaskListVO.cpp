/*
 * Helpers that the task windows share: null-tolerant access to a task's table row, conversion
 * between task lists and notification bodies, and the progress count that is shown.
 */
#include "modules/task/model/TaskListVO.h"

#include <algorithm>

#include "data/model/vo/sheetvo/MissionSheets.h"
#include "runtime/core/Text.h"
#include "runtime/core/Value.h"

namespace kesra::task {

int TaskListVO::missionId() const { return obj ? obj->Mission_Id : 0; }

int TaskListVO::missionType() const { return obj ? obj->Mission_Type : 0; }

std::string conditionTarget(std::string_view condition) {
  const auto fields = rt::text::split(condition, ":");
  // The second field counts, so "12:5:9" gives "5"; a text without a colon gives an empty string.
  return fields.size() > 1 ? fields[1] : std::string();
}

rt::ValueList toValueList(const TaskList& list) {
  rt::ValueList values;
  for (const auto& task : list) values.emplace_back(task);
  return values;
}

TaskList taskListOf(const rt::Value& body) {
  TaskList list;
  if (!body.isList()) return list;
  for (const rt::Value& item : body.list()) {
    if (const auto task = item.as<TaskListVO>()) list.push_back(task);
  }
  return list;
}

int shownProgress(const TaskListVO& task) {
  const int target = rt::toInt(rt::Value(conditionTarget(task.obj ? task.obj->Mission_CompleteCondition : "")));
  const int reached = task.state >= kInProgress ? task.reached() : 0;
  // With "12:5" and 7 reached, a task in progress shows 5, an available one 0.
  return std::max(0, std::min(reached, target));
}

}  // namespace kesra::task
