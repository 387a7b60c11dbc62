/*
 * Reaches the running scene through one shared SceneDoor and looks up its tables through
 * XMLHelper. The getters form a chain from window to scene to role layer to own player, and each
 * passes an empty result on, so callers test only the last. goHome asks the world map to enter the
 * town, and arriveHome then rebuilds the scene.
 */
#include "world/scene/SceneUtils.h"

#include <algorithm>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/utils/XMLHelper.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/MenuManageVO.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/WorldmapHooks.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"

namespace kesra::SceneUtils {
namespace {

// The window is held weakly, so this record does not keep it alive.
struct SceneDoor {
  rt::Weak<SceneMapWin> window;
  bool playerIsReady = false;
};

// The scene must change first, because startPoint() reads the home point of the town then shown.
// onComplete runs before startOSD(), once walking is open again.
void arriveHome(int townID, const rt::Callback<>& onComplete) {
  worldmapHooks().clearStage();
  gameSceneInstance()->updateSceneByTownID(townID);
  // A stage took its own home point as the start; at home the town's holds again, or the player would come back to
  // where the stage's entrance lies, among the townspeople.
  if (const auto player = currentPlayer()) player->initPoint(gameSceneInstance()->startPoint());
  sceneRole()->closeMove(false);
  MenuManageVO::sendMenuManageAndPushToHistory(MenuType::kTown);
  onComplete();
  sceneRole()->startOSD();
}

}  // namespace

rt::Ref<SceneMapWin> gameSceneInstance() { return rt::instance<SceneDoor>().window; }

void setGameSceneInstance(const rt::Ref<SceneMapWin>& window) { rt::instance<SceneDoor>().window = window; }

bool& currentPlayerIsInit() { return rt::instance<SceneDoor>().playerIsReady; }

rt::Ref<GameScene> gameScene() {
  const auto window = gameSceneInstance();
  return window ? window->gameScene : nullptr;
}

rt::Ref<SceneRole> sceneRole() {
  const auto scene = gameScene();
  return scene ? scene->sceneRole() : nullptr;
}

rt::Ref<CurrentPlayer> currentPlayer() {
  const auto roles = sceneRole();
  return roles ? roles->currentPlayer() : nullptr;
}

// A missing role and a map id of 0 or less both fall back to Default_TownID.
int currentMapID() { return role() && role()->mapID() > 0 ? role()->mapID() : defaultConfig()->Default_TownID; }

int mapType(int mapID) { return rt::toInt(XMLHelper::getData(WorldMapVO::kSheet, mapID)["Map_Type"]); }

rt::Ref<SceneConfigVO> defaultConfig() { return XMLHelper::readSettings<SceneConfigVO>(); }

rt::Ref<SceneInfoVO> sceneInfo(int sceneID) { return XMLHelper::readRow<SceneInfoVO>(sceneID); }

// When several rows share the Map_ID, the last one wins.
rt::Ref<WorldMapVO> seachWordMapInfo(int mapID) {
  const auto rows = XMLHelper::getDataByExactKey(WorldMapVO::kSheet, {"Map_ID"}, {mapID});
  return rows.empty() ? nullptr : WorldMapVO::readData(rows.back());
}

rt::Ref<TownMapVO> townInfo(int mapID) { return XMLHelper::findRow<TownMapVO>(mapID); }

// One row with an Instance_Flag above 0 is enough; a stage without rows is no instance.
bool isTranscript(int stageID) {
  const auto groups = XMLHelper::getDataByExactKey("SceneSystem_ChapterInfo", {"Stage_ID"}, {stageID});
  return std::ranges::any_of(groups, [](const rt::Value& row) { return rt::toInt(row["Instance_Flag"]) > 0; });
}

void hideAutoWay() {
  if (const auto& tips = TipsVO::getInstance()->bagTipsWin) tips->showAutoWay(0);
}

// The town is worked out before the map is entered, since currentMapID() follows the character.
void goHome(rt::Callback<> onComplete) {
  const int townID = seachWordMapInfo(currentMapID())->Default_TownID;
  worldmapHooks().enterMap(townID, 0, {gameSceneInstance(), [townID, onComplete] { arriveHome(townID, onComplete); }});
}

}  // namespace kesra::SceneUtils
