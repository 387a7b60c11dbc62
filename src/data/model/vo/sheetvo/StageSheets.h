#pragma once

#include "data/model/vo/sheetvo/SheetRecord.h"

namespace kesra {

/// A monster group placed on a stage. Key: `Stage_ID`_`Monster_Flag`.
struct ChapterInfoVO : SheetRecord<ChapterInfoVO> {
  SHEET("SceneSystem_ChapterInfo");

  SHEET_COLUMN(int, Stage_ID);
  SHEET_COLUMN(int, Chapter_ID);  // the stage's map
  SHEET_COLUMN(std::string, Stage_Location);
  SHEET_COLUMN(int, Scene_ID);
  SHEET_COLUMN(std::string, Picture);
  SHEET_COLUMN(std::string, Picture2);  // stage icon
  SHEET_COLUMN(std::string, Picture3);  // portrait laid over the icon
  SHEET_COLUMN(int, Monster_Flag);      // the group's id in fight requests
  SHEET_COLUMN(int, Monster_Order);
  SHEET_COLUMN(int, Monster_ID);                // the battle monster that stands for the group
  SHEET_COLUMN(std::string, Partner_Location);  // "x,y" on the stage
  SHEET_COLUMN(int, Instance_Flag);             // wave in an instance; 0 on an ordinary stage
  SHEET_COLUMN(int, Enmity_Scope);              // chase range, less 100 pixels
  SHEET_COLUMN(int, Move_Scope);                // wandering radius; below 10 it stands still
  SHEET_COLUMN(std::string, Music);
  SHEET_COLUMN(int, MonsterData_ID);  // the line-up

  // Filled from the battle monster by the scene's search for a stage's groups.
  int PartnerID = 0;
  std::string MonsterName;
};

/// A stage. Key: `Stage_ID`.
struct StageTempVO : SheetRecord<StageTempVO> {
  SHEET("BattleSystem_StageTemp");

  SHEET_COLUMN(int, Stage_ID);
  SHEET_COLUMN(std::string, Stage_Name);
  SHEET_COLUMN(int, Stage_Type);  // 1 ordinary, otherwise an instance
  SHEET_COLUMN(int, Chapter_ID);
  SHEET_COLUMN(int, Vigor_Cost);
  SHEET_COLUMN(int, Instance_Difficulty);   // 1 normal, 2 hard
  SHEET_COLUMN(std::string, Monster_Info);  // lines joined by ","
};

/// A chapter. Key: `Chapter_ID`, which is its map's id.
struct ChapterMapVO : SheetRecord<ChapterMapVO> {
  SHEET("SceneSystem_ChapterMap");
  /// The `ChapterType` of the stage challenge's maps.
  static constexpr int kChallengeChapter = 2;

  SHEET_COLUMN(int, Chapter_ID);
  SHEET_COLUMN(std::string, ChapterMap_Name);
  SHEET_COLUMN(std::string, Background_Name);
  SHEET_COLUMN(std::string, Stage_Drop);
  SHEET_COLUMN(std::string, Dungeon_Drop);
};

/// The instance of a chapter at one difficulty.
struct InstanceMessageVO : SheetRecord<InstanceMessageVO> {
  SHEET("BattleSystem_InstanceMessage");

  SHEET_COLUMN(int, Stage_ID);
  SHEET_COLUMN(std::string, Item_Bouns);   // dropped item ids joined by ","
  SHEET_COLUMN(int, Instance_Difficulty);  // 1 normal, 2 hard, -1 not shown
  SHEET_COLUMN(int, Monster_Wave);
  SHEET_COLUMN(std::string, Desc);
  SHEET_COLUMN(int, Chapter_ID);
};

/// The settings of idle fighting.
struct HangOnConfigVO : SheetRecord<HangOnConfigVO> {
  SHEET("BattleSystem_HangOnConfig");

  SHEET_COLUMN(int, Stage_CostTime);     // ms per fight
  SHEET_COLUMN(int, Instance_CostTime);  // ms per wave
  SHEET_COLUMN(int, HangOn_TopCount);    // most fights in one go
  SHEET_COLUMN(int, Instance_Count);     // free instance resets
};

}  // namespace kesra
