#pragma once

#include <vector>

#include "runtime/core/Value.h"

/// What the configuration tables say of the challenge's chapters and stages. A row that is missing is none.
namespace kesra::passingthrough::ChallengeTables {

using Rows = std::vector<rt::Value>;

/// Ascending by `Chapter_ID`.
Rows chapters();
/// In table order.
Rows stageRowsOf(int chapterID);
/// In the order of the page's slots.
Rows orderedStagesOf(int chapterID);
/// The stage's first row of SceneSystem_ChapterInfo: its pictures, opponents and scene.
rt::Value stageInfo(int stageID);
/// Its row of BattleSystem_StageTemp: its condition, cost and rewards.
rt::Value stageTemp(int stageID);

/// Whether the character meets every entry condition. Only levels can be met, and a stage without any is locked.
bool isStageUnlocked(int stageID);
/// The level that the stage asks for, or 0.
int getStageLevel(int stageID);

/// The row that prices a stage's reset of that number, which counts from 1 within the day.
rt::Value resetCostRow(int resetNumber);

}  // namespace kesra::passingthrough::ChallengeTables
