#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/model/story/MssionVO.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

namespace kesra {
struct MissionTempVO;
}

namespace kesra::task {

/// The lists that 10057 asks for and 20057 brings.
enum TaskListType : int {
  kMainAndBranchTasks = 1,
  kDailyTasks = 3,
  kAllTasks = 5,
};

/// The server's states of a task.
enum TaskState : int {
  kNotAvailable = 1,
  kAvailable = 2,
  kInProgress = 3,
  kClaimable = 4,
  kClaimed = 5,
  kFinished = 6,
};

/// The `Mission_Type` values of the task table.
enum MissionType : int {
  kMainMission = 1,
  kBranchMission = 2,
  kDailyMission = 3,
  kWarcraftMission = 6,
};

/// One task of a list, as every window of tasks shows it: its row of the task table and the server's state.
struct TaskListVO : rt::Object {
  TaskListVO(rt::Ref<MissionTempVO> obj, int state, std::vector<CharacterMissionItemVO> processlist, int hasRead)
      : obj(std::move(obj)), state(state), processlist(std::move(processlist)), hasRead(hasRead) {}

  /// The count reached, as the first progress entry has it; 0 without one.
  int reached() const { return processlist.empty() ? 0 : processlist.front().taskData; }
  /// The id of its row, 0 without one.
  int missionId() const;
  int missionType() const;

  rt::Ref<MissionTempVO> obj;
  int state = 0;
  std::vector<CharacterMissionItemVO> processlist;
  int hasRead = 0;        ///< Not 0 while the task is new to the player.
  unsigned taskType = 0;  ///< The list that brought it.
};

using TaskList = std::vector<rt::Ref<TaskListVO>>;

/// A list as a notification carries it, and back; what is no TaskListVO is passed over.
rt::ValueList toValueList(const TaskList& list);
TaskList taskListOf(const rt::Value& body);

/// The target count of a condition text "id:target", shown as it stands.
std::string conditionTarget(std::string_view condition);
/// The count reached, as the task lines show it against the target: 0 before the task is taken, never below 0 or
/// above the target.
int shownProgress(const TaskListVO& task);

}  // namespace kesra::task
