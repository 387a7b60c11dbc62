#pragma once

#include "data/model/vo/sheetvo/SheetsFwd.h"
#include "runtime/core/Callback.h"

namespace kesra {

class CurrentPlayer;
class GameScene;
class SceneMapWin;
class SceneRole;

/// The door to the scene, and the look-ups of its tables.
namespace SceneUtils {

/// The `Map_Type` of a town; a stage map's is higher.
inline constexpr int kTownMap = 1;
/// The map that a character is on while he looks at the sea chart.
inline constexpr int kSeaChartMap = 5000;

// Each of these is empty until the scene has come that far.
rt::Ref<SceneMapWin> gameSceneInstance();
rt::Ref<GameScene> gameScene();
rt::Ref<SceneRole> sceneRole();
rt::Ref<CurrentPlayer> currentPlayer();
void setGameSceneInstance(const rt::Ref<SceneMapWin>& window);

/// Whether the own player's figure has been ready.
bool& currentPlayerIsInit();

/// The character's map, or the default town while it has none.
int currentMapID();
int mapType(int mapID);
rt::Ref<SceneConfigVO> defaultConfig();
rt::Ref<SceneInfoVO> sceneInfo(int sceneID);
/// These two are empty, without complaint, when there is no row.
rt::Ref<WorldMapVO> seachWordMapInfo(int mapID);
rt::Ref<TownMapVO> townInfo(int mapID);
/// Whether the stage is an instance, fought in waves.
bool isTranscript(int stageID);

/// Hides the sign that says that a route is being followed.
void hideAutoWay();

/// Takes the player to the default town of the current map. Nothing happens unless the server lets him in.
void goHome(rt::Callback<> onComplete = {});

}  // namespace SceneUtils

}  // namespace kesra
