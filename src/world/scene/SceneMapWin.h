#pragma once

#include <vector>

#include "ui/custom/BaseWin.h"

namespace rt {
class PointerEvent;
}

namespace kesra {

class CurrentPlayer;
class GameScene;
class GO;
class LLBox;
class LLEffect;
class Monsters;
class SceneRole;
class TransferMC;

/// A monster group of one, as a stage places it.
struct StageMonster {
  int monsterID = 0;
  int battleDataID = 0;
  rt::Point point;
  int moveScope = 0, enmityScope = 0;
  /// Handed back in the "hit_monster" event.
  int flag = 0, order = 0;
};

/// The window that holds the game scene and decides what it shows: a town with its NPCs and portal, or a stage with its
/// monsters. There is one; see `SceneUtils::gameSceneInstance`. It raises SceneEvent::SCENE_NPC_ACTION_EVENT.
class SceneMapWin : public BaseWin {
 public:
  /// Sent whenever a figure of the own player is ready.
  static constexpr std::string_view CURRENT_PLAYER_IS_INIT = "currentPlayerIsInit";
  /// Raised on the EventHelper: the player wants to leave a stage for the world map.
  static constexpr rt::EventType<> SEND_CURRENT_STAGE_TG{"SendCurrentStageTg"};

  SceneMapWin();

  /// Made when the window first comes onto the stage.
  rt::Ref<GameScene> gameScene;
  const rt::Ref<TransferMC> transferMC;
  /// A stage's training box, the balls that fly into it, and the arrow at the screen's right edge.
  const rt::Ref<LLBox> ll;
  const rt::Ref<LLEffect> llEffect;
  const rt::Ref<GO> go;
  /// The fights still to be made automatically; -1 for no end.
  int autoFightMonser = 0;
  /// The world map's own.
  bool isFightState = false;

  /// Enters the town of the current map.
  void init() override;
  /// Changes the scene with its transition, unless it is the one that is shown.
  void updateScene(int sceneID);
  /// A map without a town row is reported, and the scene stays.
  void updateSceneByTownID(int mapID);
  /// Shows the empty scene of the stage's first monster, without the chat and the town's menus.
  void updateSceneByStageID(int stageID);
  /// Sets the own player's start point, and puts it into the area in which players appear.
  void initRoleInfo(bool atRandom = true);
  /// The home point of the current map's town, or of the shown scene when the map has no town.
  rt::Point startPoint() const;
  /// Shows the town's NPCs whose features are open; -1 is the current map.
  void createNpc(int mapID = -1);

  /// Replaces the monster groups. A touch closes walking and raises SceneEvent::HIT_MONSTER.
  void updateSceneMonster(const std::vector<StageMonster>& monsters);
  void clearCurrentFightMonster(int result = 0);

  /// From a stage to the world map, or from a town to the home town.
  void backWorldmap();
  void townGate();
  void breakAct();
  void goNPC(const rt::Value& search = {});
  /// Walks the own player to the portal.
  void startAutoFightMonser();
  void lockMouseEvent() {}
  void unlockMouseEvent() {}

 protected:
  void onMade() override;

 private:
  rt::Ref<SceneRole> roles() const;
  rt::Ref<CurrentPlayer> player() const;

  void onFirstShown();
  void onFirstMapLoad();
  void storeNameStyle();
  void changePartner();
  void showAura(int gangjinType);
  void playTransition(int effect);
  void onStagePress(rt::PointerEvent& event);
  /// Whether a press at this point of the stage falls on the go arrow while it leads to a stage's portal.
  bool arrowLeadsToPortal(rt::Point point) const;
  void onNpcReached(int npcID);
  void onMonsterTouch(Monsters& group);
  void onPortal();
};

}  // namespace kesra
