#pragma once

/// The notifications of the task module and the task tracer.
namespace kesra::task::TaskNote {

inline constexpr char TASK_COMMAND_INIT[] = "taskCommandInit";         ///< Body: the container.
inline constexpr char SERVER_QUEST[] = "SERVER_QUEST";                 ///< Body: the request to send.
inline constexpr char TASK_TRACER_CMD_INIT[] = "taskTracer_cmd_init";  ///< Body: the container.

// Module keys, as types of MainType::SHOW and INIT.
inline constexpr char TASK[] = "Task";                             ///< Show: the task window, on a TaskListVO or none.
inline constexpr char DAILY_TASK[] = "dailyTask";                  ///< Init: the daily list; show: the daily window.
inline constexpr char DAILY_TASK_STATE[] = "dailyTaskState";       ///< Init: a state reply, Msg20075.
inline constexpr char TASK_TRACER_OPEN[] = "taskTracer_open";      ///< Init: the tracer asks for the full list.
inline constexpr char TASK_TRACER_RETURN[] = "taskTracer_return";  ///< Init: the full list.

/// The daily tasks ask for the daily and the full list.
inline constexpr char REFRESH_DAILY_TASK[] = "refreshDailyTask";

}  // namespace kesra::task::TaskNote
