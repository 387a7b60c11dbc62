#pragma once

#include "data/model/vo/sheetvo/SheetRecord.h"

namespace kesra {

/// A condition of tasks and gates. Other sheets refer to these as "id:value" pairs joined by ";".
/// Key: `MissionCondition_Id`.
struct MissionConditionTempVO : SheetRecord<MissionConditionTempVO> {
  SHEET("MssionSystem_MissionConditionTemp");
  /// The type of a condition on the character's level.
  static constexpr int kLevelCondition = 8;

  SHEET_COLUMN(int, MissionCondition_Id);
  SHEET_COLUMN(int, MissionCondition_Type);
  SHEET_COLUMN(std::string, MissionCondition_Value);  // the fixed operand; its form depends on the type
  SHEET_COLUMN(std::string, MissionCondition_Descript);
  SHEET_COLUMN(int, Refrush_DailyMissionDataCostType);
  SHEET_COLUMN(int, Refrush_DailyMissionDataCostCount);
};

/// A task. Key: `Mission_Id`.
struct MissionTempVO : SheetRecord<MissionTempVO> {
  SHEET("MssionSystem_MissionTemp");

  SHEET_COLUMN(int, Mission_Id);
  SHEET_COLUMN(std::string, Mission_Name);
  SHEET_COLUMN(int, Mission_Type);
  SHEET_COLUMN(std::string, Mission_Desc);
  SHEET_COLUMN(std::string, Mission_SimpleDesc);
  SHEET_COLUMN(std::string, Mission_Tips);
  SHEET_COLUMN(std::string, MissionCompleteCondition_Desc);  // may hold routing links
  SHEET_COLUMN(std::string, Mission_FixBonus);               // reward text
  SHEET_COLUMN(std::string, Mssion_SelectBonus);
  SHEET_COLUMN(int, Mission_SubType);                    // card picture of a daily task, from 1
  SHEET_COLUMN(int, Mission_Lv);                         // stars of a daily task
  SHEET_COLUMN(std::string, Mission_CompleteCondition);  // "id:target count"
  SHEET_COLUMN(int, Mssion_PriceToAutoComplete);         // gold
};

/// A condition of story scripts. Key: `Condition_ID`.
struct ScriptConditionTempVO : SheetRecord<ScriptConditionTempVO> {
  SHEET("ScriptSystem_ScriptConditionTemp");

  SHEET_COLUMN(int, Condition_ID);
  SHEET_COLUMN(int, Condition_Type);  // 8 level, 28 task state, 36 flag bit, 74 training
  SHEET_COLUMN(std::string, Value);   // task id or flag bit
};

/// The settings of the daily task board. Key: `DailyMission_Count`.
struct DailyMissionConfigTempVO : SheetRecord<DailyMissionConfigTempVO> {
  SHEET("MssionSystem_DailyMissionConfigTemp");

  SHEET_COLUMN(int, DailyMission_Count);
  SHEET_COLUMN(std::string, DailyMission_Max);  // tasks per day
  SHEET_COLUMN(int, Refrush_BaisePrice);
  SHEET_COLUMN(int, Refrush_CashType);
  SHEET_COLUMN(int, Refrush_IncreasePrice);
  SHEET_COLUMN(int, Refrush_MaxPrice);
  SHEET_COLUMN(int, Free_Count);
  SHEET_COLUMN(int, dailyMissionAutoCompleteCashType);
  SHEET_COLUMN(rt::Value, Refrush_DailyMissionDataCostCount);  // shown as it stands
};

/// One day of the sign-in reward. Key: `Day`.
struct DailyBonusConfigVO : SheetRecord<DailyBonusConfigVO> {
  SHEET("CharacterSystem_DailyBonusConfig");

  SHEET_COLUMN(int, Day);
  SHEET_COLUMN(std::string, Bonus);  // reward text
};

/// An entry of the activity board.
struct WonderfulActivityVO : SheetRecord<WonderfulActivityVO> {
  SHEET("SceneSystem_WonderfulActivity");

  SHEET_COLUMN(std::string, Activity_Title);
  SHEET_COLUMN(std::string, Resources_Name);  // the icon's state; its number orders the board
  SHEET_COLUMN(std::string, Begin_Time);
  SHEET_COLUMN(std::string, End_Time);
  SHEET_COLUMN(std::string, Activity_Desc);
};

/// The time of a timed event.
struct TimeEventVO : SheetRecord<TimeEventVO> {
  SHEET("TimeEvent_TimeEvent");

  SHEET_COLUMN(int, Event);
  SHEET_COLUMN(int, Type);   // 1: `Time1` is a time of day; otherwise a duration
  SHEET_COLUMN(int, Time1);  // minutes
  SHEET_COLUMN(int, Time2);
};

/// The silver that one catch yields at a level.
struct LotteryBonusVO : SheetRecord<LotteryBonusVO> {
  SHEET("LotterySystem_LotteryBonus");

  SHEET_COLUMN(int, Character_Lv);
  SHEET_COLUMN(int, Coin_Bounus);
};

}  // namespace kesra
