#pragma once

#include "data/model/vo/sheetvo/SheetRecord.h"

namespace kesra {

/// Captive experience at a level. Key: `Character_Lv`.
struct EnslaveBonusVO : SheetRecord<EnslaveBonusVO> {
  SHEET("EnslaveSystem_EnslaveBonus");

  SHEET_COLUMN(int, Character_Lv);
  SHEET_COLUMN(int, Build_Exp);     // what a captive yields per build interval
  SHEET_COLUMN(int, Get_ExpLimit);  // what a master can hold
  SHEET_COLUMN(int, Action_Exp);
};

/// The daily allowance of a capture action. Key: `Enslave_ActionType`.
struct EnslaveActionVO : SheetRecord<EnslaveActionVO> {
  SHEET("EnslaveSystem_EnslaveAction");

  SHEET_COLUMN(int, Enslave_ActionType);
  SHEET_COLUMN(int, Action_Count);
  SHEET_COLUMN(int, Enslave_ActionLimit);  // paid actions included
  SHEET_COLUMN(int, Whether_ActionLimit);  // 1 when that limit applies
};

/// A text of the capture log: a view of the broadcast sheet.
struct EnslaveMessageVO : SheetRecord<EnslaveMessageVO> {
  SHEET("Broadcasting_Broadcasting");

  SHEET_COLUMN(int, Enslave_ActionType);
  SHEET_COLUMN(int, Action_SubType);
  std::string Sussese_Msg = cell<std::string>("OneSelf_Msg");
  std::string False_Msg = cell<std::string>("EachOther_Msg");
};

/// The capture settings.
struct EnslaveConfigVO : SheetRecord<EnslaveConfigVO> {
  SHEET("EnslaveSystem_EnslaveConfig");

  SHEET_COLUMN(int, Enslave_Time);  // ms that a capture lasts
  SHEET_COLUMN(int, Build_Time);    // ms per yield
  SHEET_COLUMN(int, Press_Reduce);
  SHEET_COLUMN(int, Extract_Reduce);
  SHEET_COLUMN(int, SlaverMessage_Limit);
  SHEET_COLUMN(int, Interact_GuardTime);
  SHEET_COLUMN(int, Secen_ID);
};

}  // namespace kesra
