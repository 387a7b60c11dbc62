/*
 * Passes task lists to the tracer, shows or hides it, and resolves route ids to their destination.
 * An id is looked up in the routing sheet; its row then opens a window, or leads to a map search
 * with the map found for the stage or NPC. A row for the latest stage takes a detour through the
 * server: the reply names a stage, whose own row goes through the same search.
 */
#include "modules/task/view/TaskTracerMediator.h"

#include "data/model/MainType.h"
#include "data/model/event/EventHelper.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "data/utils/XMLHelper.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/fight/model/FightNote.h"
#include "modules/newmainmenu/model/TaskTracerState.h"
#include "modules/scene/model/SceneMapMessages.h"
#include "modules/task/model/SearchPathEvent.h"
#include "modules/task/model/TaskNote.h"
#include "modules/task/view/TaskTracerPannel.h"
#include "modules/task/view/TaskTracerWin.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"

namespace kesra::task {
namespace {

constexpr int kLatestStageRequest = 10291, kLatestStageReply = 20291;
constexpr int kLatestStage = -1;

enum RoutingType : int { kStoryStage = 1, kNpc = 2, kWindow = 3, kInstance = 4 };

/// What a function code opens: a notification, with a module key as its type, or -1 as its body.
struct Opening {
  int code;
  std::string_view name, type = {};
  bool minusOne = false;
};

// Codes without a name are listed but open nothing, as openButton treats them like codes that are
// missing. The lookup takes the first row with a code, so a second row for the same code would be
// ignored.
constexpr Opening kOpenings[] = {
    {100, MainType::SHOW, MainType::COMPANION},
    {200, MainType::SHOW, MainType::EXPERIENCE},
    {300, MainType::SHOW, TaskNote::TASK},
    {400, {}},
    {500, MainType::SHOW, MainType::LINEUP},
    {600, MainType::SHOW, MainType::EAT},
    {700, "SHOW_EQUIP"},
    {702, "equipToggleTab"},
    {800, MainType::SHOW, MainType::UNION},
    {900, "ShipPanelShow"},
    {1000, MainType::SHOW, "revealer"},
    {1100, MainType::SHOW, MainType::FISHING},
    {1200, MainType::SHOW, MainType::ROB},
    {1300, "GuyModePanelShowNote"},
    {1400, MainType::SHOW, MainType::ARENA},
    {1500, "openInfoPannel"},
    {1503, "openInfoPannel"},
    {1600, {}},
    {1700, MainType::SHOW, MainType::BAG},
    {2500, MainType::SHOW, TaskNote::DAILY_TASK},
    {2600, "DailyActivityPanelShowNotification"},
    {2700, "SHOW_TELM"},
    {2900, MainType::SHOW, "openVIP"},
    {3000, "InitPartnerSkillWnd", {}, true},
    {3100, MainType::SHOW, "Dailybonus"},
    {3300, MainType::SHOW, MainType::FORCES},
    {3400, "OpenPassingThroughWnd"},
    {3500, MainType::SHOW, MainType::TREASURE},
    {3700, "SHOW_EXPLORE_MAP"},
    {3800, "SHOW_EXPLORE_TEAM"},
};

}  // namespace

TaskTracerMediator::TaskTracerMediator(const rt::Ref<TaskTracerPannel>& panel)
    : rt::Mediator(NAME, panel), panel_(panel) {
  listen(MainType::INIT, {this, &TaskTracerMediator::onInit});
  listen(MainType::SHOW, {this, &TaskTracerMediator::onShow});
  listen(MainType::HIDE, {this, &TaskTracerMediator::onHide});
  listen(fight::FightNote::REFRESH_QUICK_TASK_BOARD,
         [](const rt::Notification&) { rt::sendNotification(TaskNote::REFRESH_DAILY_TASK); });
  // Answers the request that searchPath sends for the latest stage.
  listen(SwapNoteStr::forMessage(kLatestStageReply), {this, &TaskTracerMediator::searchThePath});
}

void TaskTracerMediator::onRegister() {
  // The list request first: the window is made with the second hook and takes the first as its build callback.
  panel_->preset10057quest([] { rt::sendNotification(MainType::INIT, {}, TaskNote::TASK_TRACER_OPEN); });
  panel_->setCallTaskId(
      {this, [](const rt::Ref<TaskListVO>& task) { rt::sendNotification(MainType::SHOW, task, TaskNote::TASK); }});
  panel_->setCasllDailyTask([] { rt::sendNotification(MainType::SHOW, {}, TaskNote::DAILY_TASK); });
  EventHelper::getInstance()->on(SearchPathEvent::SEARCH_PATH_EVENT, {this, &TaskTracerMediator::startSearch});
  // Comes last, so that the hooks are in place when the window's callback asks for the list.
  panel_->taskTracerWin()->requestLayout(TaskTracerWin::kLayout);
}

void TaskTracerMediator::onInit(const rt::Notification& note) {
  // No list at all empties the tracer but leaves the character's task states as they were.
  if (note.type == TaskNote::TASK_TRACER_RETURN) panel_->initValue(taskListOf(note.body), !note.body.isNone());
}

void TaskTracerMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::QUICKLY_TASK) return;
  // A show note without a button row shows the tracer. With one, flag 0 hides it, 1 shows it, and
  // another value leaves it as it is.
  const auto row = note.body.as<SceneButtonVO>();
  if (!row) return setShown(true);
  if (row->QuickTaskFlag == 0) setShown(false);
  if (row->QuickTaskFlag == 1) setShown(true);
}

void TaskTracerMediator::onHide(const rt::Notification& note) {
  if (note.type == MainType::QUICKLY_TASK) setShown(false);
}

void TaskTracerMediator::setShown(bool shown) {
  panel_->taskTracerWin()->setVisable(shown);
  // The shared state mirrors the window's visibility, so the two are set together.
  newmainmenu::TaskTracerState::getInstance()->m_bTaskTracerShow = shown;
}

// ---- Routes

void TaskTracerMediator::startSearch(const SearchPathEvent& event) { searchPath(event.automID); }

void TaskTracerMediator::searchPath(const std::string& automID) {
  const rt::Value found = XMLHelper::findData(AutomaticRouting::kSheet, rt::Value(automID));
  if (found.isNone()) return;
  const auto row = AutomaticRouting::readData(found);
  // The latest stage is not known here, so the server is asked and this search ends; searchThePath
  // continues it when the reply comes.
  if (row->Routing_Value == kLatestStage) return wire::send(kLatestStageRequest, 0, 0);

  int mapID = 0;
  switch (row->Routing_Type) {
    case kStoryStage:
    case kInstance:
      mapID = getChapterIDByStageID(row->Routing_Value);
      break;
    case kNpc:
      mapID = getNPCMapIDBynpcID(row->Routing_Value);
      break;
    case kWindow:
      // A window has no place on a map, so it opens at once and no search note goes out.
      openButton(row->Routing_Value);
      return;
    default:
      return;
  }
  // A stage that no chapter lists leads nowhere.
  if (mapID == 0 && row->Routing_Type != kNpc) return;
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->showAutoWay(1);
  // The type travels as text and the other two as numbers. An NPC that no town names still goes
  // out, with mapID 0.
  rt::ValueMap route{{"type", rt::toText(row->Routing_Type)}, {"value", row->Routing_Value}, {"mapID", mapID}};
  rt::sendNotification(scene::SceneMapNote::AUTOMATIC_SEARCH, route);
}

void TaskTracerMediator::searchThePath(const rt::Notification& note) {
  int stageID = 0;
  wire::read(wire::body(note), wire::skip<8>, stageID);
  // Both columns are matched because a routing value has a meaning only together with its type:
  // the same number may stand for a stage in one row and an NPC in another.
  const rt::Value row = XMLHelper::findDataByKey(AutomaticRouting::kSheet, {"Routing_Value", "Routing_Type"},
                                                 {stageID, static_cast<int>(kStoryStage)});
  if (row.isNone()) return;
  searchPath(rt::toText(AutomaticRouting::readData(row)->Routing_ID));
}

int TaskTracerMediator::getChapterIDByStageID(int stageID) {
  int chapter = 0;
  // The loop runs to the end instead of stopping at a match: if rows with chapters 3 and 5 both
  // list the stage, the result is 5.
  for (const auto& row : XMLHelper::getChapterInfo()) {
    if (row->Stage_ID == stageID) chapter = row->Chapter_ID;
  }
  return chapter;
}

int TaskTracerMediator::getNPCMapIDBynpcID(int npcID) {
  for (const auto& town : XMLHelper::getTownMap()) {
    // Unlike the chapter search, the first match wins here.
    if (town->Npc_ID1 == npcID || town->Npc_ID2 == npcID || town->Npc_ID3 == npcID) return town->Town_ID;
  }
  return 0;
}

bool TaskTracerMediator::openButton(int code) {
  const auto opening = std::ranges::find(kOpenings, code, &Opening::code);
  if (opening == std::end(kOpenings) || opening->name.empty()) return false;
  // The body is empty except for rows marked minusOne, such as code 3000, which send -1.
  rt::sendNotification(opening->name, opening->minusOne ? rt::Value(-1) : rt::Value(), opening->type);
  return true;
}

}  // namespace kesra::task
