#pragma once

#include <string>

#include "runtime/core/Object.h"

namespace kesra::task {

/// A row of the task window's list.
struct TaskDataVO : rt::Object {
  TaskDataVO(int taskid, std::string taskname, int taskstate, int tasktype, int hasRead)
      : taskid(taskid), taskname(std::move(taskname)), taskstate(taskstate), tasktype(tasktype), hasRead(hasRead) {}

  int taskid = 0;
  std::string taskname;
  int taskstate = 0;
  int tasktype = 0;  ///< 1 main, 2 branch.
  int hasRead = 0;   ///< 1 while new; acknowledged when the window hides.
};

}  // namespace kesra::task
