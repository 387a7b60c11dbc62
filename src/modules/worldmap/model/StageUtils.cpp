/*
 * Keeps one shared record of the stage being fought and a cursor into it, made of a wave number
 * and an index within that wave. setStageID fills the record from the monster table, the step and
 * goto functions move the cursor, and getMonsterData reads the row under it. The scene functions
 * build on that row, so the cursor has to be set before they are called.
 */
#include "modules/worldmap/model/StageUtils.h"

#include <map>
#include <vector>

#include "data/model/vo/sheetvo/StageSheets.h"
#include "runtime/core/App.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/actor/MonsterManage.h"
#include "world/scene/actor/NpcManage.h"

namespace kesra::worldmap::StageUtils {
namespace {

struct StageRun {
  int stageID = 0;
  /// By wave number, each in fighting order.
  std::map<int, std::vector<rt::Ref<ChapterInfoVO>>> waves;
  int wave = 0;
  int index = 0;

  // 0 for a wave number that has no monsters, which lets callers compare against it without first
  // checking that the wave exists.
  int waveSize() const { return waves.contains(wave) ? static_cast<int>(waves.at(wave).size()) : 0; }
};

StageRun& run() { return rt::instance<StageRun>(); }

}  // namespace

int stageID() { return run().stageID; }

void setStageID(int stageID) {
  // Replaces the whole record, so waves, wave and index of the previous stage are gone even when
  // the new stage is 0.
  run() = {.stageID = stageID};
  if (stageID == 0) return;
  for (const auto& monster : MonsterManage::getInstance()->seachMonsterData(stageID)) {
    // Monsters with flags 2, 1, 2 become wave 1 with one monster and wave 2 with two, and the
    // fight starts at wave 1.
    run().waves[monster->Instance_Flag].push_back(monster);
  }
  if (!run().waves.empty()) run().wave = run().waves.begin()->first;
}

rt::Ref<ChapterInfoVO> getMonsterData() {
  return run().index < run().waveSize() ? run().waves.at(run().wave).at(run().index) : nullptr;
}

// In a wave of three, index 1 moves on to 2 and returns true; at 2 it stays and returns false.
bool nextIndex() {
  if (isEndIndex()) return false;
  ++run().index;
  return true;
}

bool nextInstanceFlag() {
  // This check also guarantees that upper_bound below finds a wave and not the end of the map.
  if (isEndInstanceFlag()) return false;
  // A gap in the numbers is stepped over.
  run().wave = run().waves.upper_bound(run().wave)->first;
  resetIndex();
  return true;
}

bool isEndIndex() { return run().index + 1 >= run().waveSize(); }

bool isEndInstanceFlag() { return run().waves.upper_bound(run().wave) == run().waves.end(); }

// With waves of 3 and 2 monsters, number 4 passes the first wave, leaving 1, and lands on index 1
// of the second. A negative number gives the first monster of the first wave.
void gotoMonsterNum(int number) {
  for (const auto& [wave, monsters] : run().waves) {
    run().wave = wave;
    if (number < std::ssize(monsters)) {
      run().index = std::max(number, 0);
      return;
    }
    number -= static_cast<int>(monsters.size());
  }
}

void resetIndex() { run().index = 0; }

// Leaves the index alone. Where the waves start at 1 there is no current monster afterwards, until
// nextInstanceFlag steps to the lowest wave.
void resetInstanceFlag() { run().wave = 0; }

void placeMonster() {
  const auto row = getMonsterData();
  if (!row) return;
  SceneUtils::gameSceneInstance()->updateSceneMonster({{
      .monsterID = row->Monster_ID,
      .battleDataID = row->MonsterData_ID,
      .point = pointOfCell(row->Partner_Location),
      .moveScope = row->Move_Scope,
      .enmityScope = row->Enmity_Scope,
      .flag = row->Monster_Flag,
      .order = row->Monster_Order,
  }});
}

void updateSceneMap() {
  if (const auto row = getMonsterData()) SceneUtils::gameSceneInstance()->updateScene(row->Scene_ID);
}

void monsterToScene() {
  placeMonster();
  updateSceneMap();
}

}  // namespace kesra::worldmap::StageUtils
