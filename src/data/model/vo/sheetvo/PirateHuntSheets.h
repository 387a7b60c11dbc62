#pragma once

#include "data/model/vo/sheetvo/SheetRecord.h"

namespace kesra {

/// The treasure hunt's settings. Key: 1.
struct PirateHuntConfigVO : SheetRecord<PirateHuntConfigVO> {
  SHEET("PirateHunt_PirateHuntConfig");

  SHEET_COLUMN(int, PirateHuntBuy);               // hunt chances that one purchase buys
  SHEET_COLUMN(double, HuntChanceRenewInterval);  // ms between two chances that come back
};

/// A combination of partners that earns a group buff.
struct GroupBuffTempVO : SheetRecord<GroupBuffTempVO> {
  SHEET("PirateHunt_GroupBuffTemp");

  SHEET_COLUMN(std::string, PirateLeader);  // "template,quality" in the leader's slot; empty for any
  SHEET_COLUMN(std::string, Partners);      // such conditions joined by ";" in the other slots
  SHEET_COLUMN(int, BuffID);
  SHEET_COLUMN(int, PirateCount);  // the head count shown
};

/// A group buff. Key: `id`.
struct HuntBuffTempVO : SheetRecord<HuntBuffTempVO> {
  SHEET("PirateHunt_BuffTemp");

  SHEET_COLUMN(int, id);
  SHEET_COLUMN(std::string, BuffName);
  SHEET_COLUMN(std::string, BuffDesc);
  SHEET_COLUMN(std::string, Buff_Icon);
  SHEET_COLUMN(int, BuffType);        // 2 shortens the hunt
  SHEET_COLUMN(double, Buff_Value1);  // for kind 2, the ms taken off
  SHEET_COLUMN(double, Buff_Value2);
};

/// The price of a team's locked slot. Key: team and slot, as "1_3".
struct PirateGroupPriceTempVO : SheetRecord<PirateGroupPriceTempVO> {
  SHEET("PirateHunt_PirateGroupPriceTemp");

  SHEET_COLUMN(int, Price);
  SHEET_COLUMN(int, CashType);  // 1 silver, else gold
  SHEET_COLUMN(int, PositionID);
};

/// A row of a hunt place; a place may have several, indexed by `MapType`.
struct HuntPlaceConfigVO : SheetRecord<HuntPlaceConfigVO> {
  SHEET("PirateHunt_HuntPlaceConfig");

  SHEET_COLUMN(int, MapType);  // the place, 1 to 5
  SHEET_COLUMN(std::string, Name);
  SHEET_COLUMN(std::string, MapIcon);
  SHEET_COLUMN(int, LvLimit);
  SHEET_COLUMN(double, HuntTime);          // ms
  SHEET_COLUMN(std::string, DropDisplay);  // item ids joined by ","
};

}  // namespace kesra
