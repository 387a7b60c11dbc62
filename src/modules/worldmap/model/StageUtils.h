#pragma once

#include "data/model/vo/sheetvo/SheetsFwd.h"
#include "runtime/core/Object.h"

/// The stage being fought: its monsters in waves, and which of them is next. A story stage is the one wave 0.
namespace kesra::worldmap::StageUtils {

/// 0 outside a stage.
int stageID();
/// Starts at the first monster of the stage's lowest wave.
void setStageID(int stageID);

/// The current monster; empty when the current wave has none.
rt::Ref<ChapterInfoVO> getMonsterData();

// Each step is false when there is nowhere to go.
bool nextIndex();
bool nextInstanceFlag();
/// Whether the monster is the last of its wave, and the wave the last of the stage.
bool isEndIndex();
bool isEndInstanceFlag();
/// Counts from 0 across the waves. Past the end, the last wave becomes current and the index stays.
void gotoMonsterNum(int number);
void resetIndex();
void resetInstanceFlag();

// These do nothing without a current monster.
/// Makes it the scene's only monster.
void placeMonster();
/// Switches to its scene.
void updateSceneMap();
/// Both.
void monsterToScene();

}  // namespace kesra::worldmap::StageUtils
