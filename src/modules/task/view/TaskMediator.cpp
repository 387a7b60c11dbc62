/*
 * Connects the task window to the server and to the other task views. Requests from the panel's
 * callbacks leave as SERVER_QUEST notes, which the task command passes to the proxy. Replies come
 * back as notifications: a list goes to the view that its type names, while a reward or an
 * accepted state change asks for all lists again. origin_ remembers whether the tracer or the task
 * window acted last, and that decides who handles a state reply.
 */
#include "modules/task/view/TaskMediator.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/StorySysEvent.h"
#include "data/model/vo/sheetvo/MissionSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "mdata/SwapNoteStr.h"
#include "modules/task/controller/TaskTracerCommand.h"
#include "modules/task/model/TaskMessages.h"
#include "modules/task/model/TaskNote.h"
#include "modules/task/view/TaskPannel.h"
#include "modules/task/view/TaskWin.h"
#include "runtime/core/Text.h"
#include "runtime/mvc/Facade.h"
#include "world/screen/SceneEventType.h"

namespace kesra::task {
namespace {

/// The task button's anchor, which the tutorial waits for as a shown window.
constexpr char kTaskButtonAnchor[] = "0300";

}  // namespace

TaskMediator::TaskMediator(std::string_view name, const rt::Ref<TaskPannel>& panel) : ViewMediator(name, panel) {
  listen(SceneEventType::MINI_MAP_CREATE_COMPLETE, {this, &TaskMediator::onMiniMapReady});
  listen(MainType::INIT, {this, &TaskMediator::onInit});
  listen(MainType::SHOW, {this, &TaskMediator::onShow});
  listen(SwapNoteStr::forMessage(kTaskListReply), {this, &TaskMediator::onList});
  listen(SwapNoteStr::forMessage(kTaskRewardReply), {this, &TaskMediator::onReward});
  listen(SwapNoteStr::forMessage(kTaskStateReply), {this, &TaskMediator::onState});
}

// The panel gets these methods as callbacks; the first three turn a list type or a task id into a
// request.
void TaskMediator::onRegister() {
  const auto panel = view();
  panel->preset10057({this, &TaskMediator::askList});
  panel->preset10075({this, &TaskMediator::askState});
  panel->preset10058({this, &TaskMediator::askReward});
  panel->presetIOSclean({this, &TaskMediator::onWindowDisposed});
}

void TaskMediator::onMiniMapReady(const rt::Notification& note) {
  if (note.type != MainType::SCENE) return;
  rt::Facade& facade = rt::facade();
  // The registered command doubles as the mark that the tracer has been started, so later scene
  // notices end here.
  if (facade.hasCommand(TaskNote::TASK_TRACER_CMD_INIT)) return;
  facade.registerCommand<TaskTracerCommand>(TaskNote::TASK_TRACER_CMD_INIT);
  // Has to follow the registration, or no command would answer. The body is this module's panel,
  // so the tracer's panel becomes its child.
  rt::sendNotification(TaskNote::TASK_TRACER_CMD_INIT, view());
}

void TaskMediator::onInit(const rt::Notification& note) {
  if (note.type != TaskNote::TASK_TRACER_OPEN) return;
  // State replies go to the daily tasks from now on, until askState sets the origin to the task
  // window.
  origin_ = Origin::Tracer;
  askList(kAllTasks);
}

void TaskMediator::onShow(const rt::Notification& note) {
  if (note.type != TaskNote::TASK) return;
  StorySysEvent::raiseAction(StoryCondition::kWindowShown, kTaskButtonAnchor, "1");
  // The task is handed over before the layout check, so the panel has it even when the layout must
  // still load. A body of another kind leaves the panel's choice untouched.
  if (const auto task = note.body.as<TaskListVO>()) view()->preseTaskListVO(task);
  // Without a layout this only requests it and returns; showLogic is not called on this path.
  if (!view()->hasInit()) return view()->taskWin()->requestLayout(ConfigVO::getSwcPath() + "Task");
  view()->showLogic();
}

// ---- Requests

void TaskMediator::askList(int listType) { rt::sendNotification(TaskNote::SERVER_QUEST, Msg10057::creatMsg(listType)); }

void TaskMediator::askState(int taskId) {
  // Set before sending, because onState reads it when the reply arrives.
  origin_ = Origin::TaskWindow;
  rt::sendNotification(TaskNote::SERVER_QUEST, Msg10075::createMsg(taskId));
}

void TaskMediator::askReward(int taskId) {
  const auto row = XMLHelper::getMissionVo(taskId);
  // The claim carries the reward entries of the task's row, so without a row nothing is sent.
  if (!row) return;
  rt::sendNotification(TaskNote::SERVER_QUEST,
                       Msg10058::createMsg(taskId, rt::text::split(row->Mission_FixBonus, ";")));
}

void TaskMediator::askAllLists() {
  // Each type is a request of its own and gets its own reply, so onList runs once per list.
  for (const int listType : {kMainAndBranchTasks, kDailyTasks, kAllTasks}) askList(listType);
}

// ---- Replies

void TaskMediator::onList(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20057>(note);
  TaskList lists[3];
  // Picks the list for the reply's type; an unknown type gives null, and its tasks are dropped.
  const auto listOf = [&lists](unsigned type) -> TaskList* {
    if (type == kMainAndBranchTasks) return &lists[0];
    if (type == kDailyTasks) return &lists[1];
    if (type == kAllTasks) return &lists[2];
    return nullptr;
  };
  // The lists follow the task table, in ascending ids; a task that the table lacks is dropped.
  XMLHelper::Rows rows = XMLHelper::getRows(MissionTempVO::kSheet);
  XMLHelper::sortRows(rows, "Mission_Id");
  for (const rt::Value& row : rows) {
    const auto mission = MissionTempVO::readData(row);
    // The reply is searched once per table row, which gives the table's order: a reply with tasks
    // 9 and 4 is listed as 4, 9.
    for (const CharacterMission& task : reply.list) {
      if (static_cast<int>(task.taskID) != mission->Mission_Id) continue;
      const auto listed = rt::make<TaskListVO>(mission, task.taskState, task.tasklist, task.hasRead);
      listed->taskType = reply.taskType;
      if (TaskList* list = listOf(reply.taskType)) list->push_back(listed);
    }
  }
  // With no task table the role keeps its former counts.
  if (!rows.empty()) {
    role()->task = reply.taskNum;
    role()->taskUpdata = reply.freeNumUsed;
  }

  // One reply fills one of the three lists at most. The list is passed on even when it is empty,
  // so its view learns that no tasks are left.
  if (reply.taskType == kDailyTasks) rt::sendNotification(MainType::INIT, toValueList(lists[1]), TaskNote::DAILY_TASK);
  if (reply.taskType == kMainAndBranchTasks) view()->refreshData(lists[0]);
  if (reply.taskType != kAllTasks) return;
  rt::sendNotification(MainType::INIT, toValueList(lists[2]), TaskNote::TASK_TRACER_RETURN);
  TaskList warcraft;
  for (const auto& task : lists[2]) {
    // The full list also feeds the small warcraft view, which gets just the tasks of that mission
    // type.
    if (task->missionType() == kWarcraftMission) warcraft.push_back(task);
  }
  rt::sendNotification(MainType::SHOW, toValueList(warcraft), MainType::WARCRAFT_SMALL);
}

void TaskMediator::onReward(const rt::Notification& note) {
  auto reply = wire::reply<Msg20058>(note);
  role()->task = reply.taskNum;
  BonusResult::showBonusRtips(reply.bonusList);
  // A claim changes the task's state, so the window, the daily tasks and the tracer all need new
  // lists.
  askAllLists();
  CompanionData::showGeneralPower();
}

void TaskMediator::onState(const rt::Notification& note) {
  const auto reply = rt::make<Msg20075>();
  wire::read(wire::body(note), *reply);
  // The daily tasks get the reply whatever its result, so judging it is left to them.
  if (origin_ != Origin::TaskWindow) {
    return rt::sendNotification(MainType::INIT, reply, TaskNote::DAILY_TASK_STATE);
  }
  // A refused change leaves the lists as they are and asks for nothing.
  if (reply->result == Msg20075::kSuccess) askAllLists();
}

void TaskMediator::onWindowDisposed() {
  // The web build keeps the module as it is; other builds request a reset once the window is
  // disposed.
  if (isWebBuild()) return;
  requestReset();
}

}  // namespace kesra::task
