#pragma once

#include "data/model/vo/sheetvo/SheetRecord.h"

namespace kesra {

/// A ship level. Key: `Level`.
struct PirateShipUpgradeExpVO : SheetRecord<PirateShipUpgradeExpVO> {
  SHEET("PirateShipSystem_PirateShipUpgradeExp");

  SHEET_COLUMN(int, Level);
  SHEET_COLUMN(int, UpgradeExp);  // the total at which the level begins
  SHEET_COLUMN(int, PirateShip_StrProp);
  SHEET_COLUMN(int, PirateShip_DexProp);
  SHEET_COLUMN(int, PirateShip_AgiProp);
  SHEET_COLUMN(int, PirateShip_HpProp);
  SHEET_COLUMN(int, Rank);        // transformations plus one
  SHEET_COLUMN(int, Revive);      // 1 on the first level of a rank
  SHEET_COLUMN(int, LevelLimit);  // a rise to the next level's asks for a transformation
  SHEET_COLUMN(std::string, Coin_UpgradeConfig);
  SHEET_COLUMN(std::string, RMB_UpgradeConfig);
  SHEET_COLUMN(std::string, Coin_UpgradeDisplay);  // outcomes "code,experience" joined by ";"
  SHEET_COLUMN(std::string, RMB_UpgradeDisplay);
};

/// The price of a reform. Key: 1 silver, 2 gold.
struct UpgradeConfigVO : SheetRecord<UpgradeConfigVO> {
  SHEET("PirateShipSystem_UpgradeConfig");

  SHEET_COLUMN(int, Upgrade_Type);
  SHEET_COLUMN(int, Cost_Item);
  SHEET_COLUMN(int, Cash_Cost);
  SHEET_COLUMN(int, Cash_Type);
};

/// A ship look. Keys count from 1 in the order of unlocking.
struct PirateShipImageVO : SheetRecord<PirateShipImageVO> {
  SHEET("PirateShipSystem_PirateShipImage");

  SHEET_COLUMN(int, ID);  // the look id that the look choice carries

  SHEET_COLUMN(std::string, PirateShip_Name);
  SHEET_COLUMN(int, PirateShip_Level);  // the ship level that unlocks it
  SHEET_COLUMN(std::string, PirateShip_ImageBig);
  SHEET_COLUMN(std::string, PirateShip_ImageSmall);  // with its extension
  SHEET_COLUMN(std::string, Map_Image);
  SHEET_COLUMN(std::string, PirateShip_Desc);
  SHEET_COLUMN(std::string, PirateShip_Position);  // "x,y" in the ship window
};

/// The ship switches of a kind of fight. Key: `BattleScene_Type`.
struct PirateShipShowVO : SheetRecord<PirateShipShowVO> {
  SHEET("PirateShipSystem_PirateShipShow");

  SHEET_COLUMN(int, ID);
  SHEET_COLUMN(int, BattleScene_Type);
  SHEET_COLUMN(int, WhetherShow);
  SHEET_COLUMN(int, CompassShow);  // not 0: the fight announces that its resources are loaded
};

}  // namespace kesra
