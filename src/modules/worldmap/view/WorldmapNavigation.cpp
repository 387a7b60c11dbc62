// The operations of WorldmapUtils that move the window and the scene.
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "mdata/Core.h"
#include "mdata/Message.h"
#include "modules/worldmap/model/StageUtils.h"
#include "modules/worldmap/model/WorldmapNote.h"
#include "modules/worldmap/model/WorldmapUtils.h"
#include "modules/worldmap/view/WorldmapWin.h"
#include "modules/worldmap/view/panels/LineMapProxy.h"
#include "modules/worldmap/view/panels/StoryPanelProxy.h"
#include "ui/story/PlotHelper.h"
#include "ui/utils/MenuManageVO.h"
#include "world/effect/GO.h"
#include "world/effect/LLBox.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/TransferMC.h"

namespace kesra::worldmap::WorldmapUtils {
namespace {

constexpr int kFullPractice = 100;
/// Above the rank that the list gives its own guided card.
constexpr int kStoryGuideRank = 20;

rt::Ref<WorldmapWin> window() { return state()->worldmapWin.lock(); }

std::optional<View> viewOf(int entrance) {
  switch (entrance) {
    case Entrance::kStory:
      return View::EntranceStory;
    case Entrance::kInstance:
      return View::EntranceTran;
    case Entrance::kStageList:
      return View::Story;
    default:
      return std::nullopt;
  }
}

void openEntrance(int mapID, int entrance, const Done& done, bool sameMap = false) {
  state()->chapterData = searchMap(mapID);
  const auto view = viewOf(entrance);
  // The guide hears the entrance's press first, and may have opened this map's stories with its pointer on them
  // already; opened again, the list would be built anew without it.
  const bool shown = sameMap && view == View::Story && StoryPanelProxy::getInstance()->visible();
  if (view && !shown) {
    window()->hide(View::All);
    window()->show(*view);
  }
  done();
}

void arriveOnMap(int mapID, int entrance, const Done& done) {
  const bool sameMap = role()->mapID() == mapID;
  // The new map id wakes its listeners (a guide may show the stories at once), so the chapter comes first.
  if (state()->chapterData) {
    state()->chapterData = searchMap(mapID);
    role()->mapID = mapID;
    return openEntrance(mapID, entrance, done, sameMap);
  }
  role()->mapID = mapID;
  updataLineMap({state(), [=] { openEntrance(mapID, entrance, done); }});
}

/// The difficulty stays selected after the instance's panel is left, but its progress counts for no other stage.
bool resumesRun(int stageID) {
  if (state()->selectStageType == StageType::kStory || !state()->tranData) return false;
  const auto instance = selectedInstance();
  return instance && instance->Stage_ID == stageID;
}

void startStage(int stageID) {
  if (stageID == 0 || SceneUtils::mapType(role()->mapID()) <= SceneUtils::kTownMap) return;
  const auto scene = SceneUtils::gameSceneInstance();
  scene->updateSceneByStageID(stageID);
  scene->initRoleInfo(false);
  SceneUtils::sceneRole()->stopOSD();
  scene->go->initUI();
  showStageAids();

  StageUtils::setStageID(stageID);
  if (resumesRun(stageID)) StageUtils::gotoMonsterNum(state()->tranData->nowMonster);
  StageUtils::monsterToScene();
  MenuManageVO::sendMenuManage(MenuType::kStage);
}

void sailAndEnter(int mapID, const Done& done) {
  if (role()->mapID() == mapID) return done();
  const auto chart = LineMapProxy::getInstance();
  const Done enter{state(), [=] { enterMap(mapID, Entrance::kNone, done); }};
  chart->sp()->resetShip({chart, [mapID, enter] { LineMapProxy::getInstance()->moveShipByMapID(mapID, enter); }});
}

}  // namespace

void enterMap(int mapID, int entrance, const Done& done) {
  if (role()->mapID() == mapID) return arriveOnMap(mapID, entrance, done);
  Core::msg().send(M10122::create(mapID), {state(), [=] { arriveOnMap(mapID, entrance, done); }});
}

void enterStage(int stageID, int mapID) {
  if (mapID == 0) return startStage(stageID);
  enterMap(mapID, Entrance::kNone, {state(), [stageID] { startStage(stageID); }});
}

void updataLineMap(const Done& done, bool refresh) {
  const auto apply = [done, refresh](const rt::Ref<MessageVO>& reply) {
    if (refresh || !state()->mapData) state()->mapData = M20164::readData(wire::body(reply));
    LineMapProxy::getInstance()->updateLineMap(*state()->mapData);
    state()->chapterData = searchMap(role()->mapID());
    done();
  };
  const auto request = M10164::create();
  if (refresh) Core::msg().serverBackCache.setData(request);
  Core::msg().sendAndListener(request, M10164::kReply, {state(), apply}, true);
}

void show(const Done& done) {
  window()->show(View::LineMap, done);
  MenuManageVO::sendMenuManageAndPushToHistory(MenuType::kWorldMap);
}

void hide() {
  window()->hide(View::All);
  MenuManageVO::sendMenuManageAndPushToHistory(MenuType::kWorldMap, false);
}

void addGuideToStory(int mapID, int stageID, int sideType) {
  const auto list = StoryPanelProxy::getInstance();
  const Done point{list, [=] { StoryPanelProxy::getInstance()->guideTo(stageID, kStoryGuideRank, sideType); }};
  const Done showList{state(), [point] { window()->show(View::Story, point); }};
  if (window()->visible()) {
    // On the open sea, or home again, no chapter is entered and the list would stand empty over the islands: the
    // chart stays as it is, for the player to sail on.
    if (!state()->chapterData) return;
    list->isShowGui = true;
    showList();
  } else {
    window()->show(View::LineMap, {state(), [=] { sailAndEnter(mapID, showList); }});
  }
}

void showStageAids() {
  const auto scene = SceneUtils::gameSceneInstance();
  scene->transferMC->setVisible(false);
  scene->go->setVisible(true);
  scene->ll->UpdatePractice(true);
  if (scene->ll->percentage() < kFullPractice) return;
  PlotHelper::getInstance()->hideOrShowGuide(1);
  rt::sendNotification(WorldmapNote::UI_WIN_VISIBLE);
}

}  // namespace kesra::worldmap::WorldmapUtils
