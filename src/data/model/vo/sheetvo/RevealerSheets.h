#pragma once

#include "data/model/vo/sheetvo/SheetRecord.h"

namespace kesra {

/// The price of a treasure-hunt draw.
struct RevealerConfigVO : SheetRecord<RevealerConfigVO> {
  SHEET("RevealerSystem_RevealerConfig");

  SHEET_COLUMN(int, Revealer_Cost);
  SHEET_COLUMN(int, Revealer_CashType);
  SHEET_COLUMN(int, Revealer_ItemCost);
  SHEET_COLUMN(int, Revealer_TopCount);  // most draws in a batch
};

/// A milestone in the number of draws.
struct RevealerBonusVO : SheetRecord<RevealerBonusVO> {
  SHEET("RevealerSystem_RevealerBonus");

  SHEET_COLUMN(int, Bonus_Type);  // 2 draws ever, 3 draws today, 1 not shown
  SHEET_COLUMN(int, Count);
  SHEET_COLUMN(std::string, Bouns_Desc);
  SHEET_COLUMN(std::string, Bouns);  // reward text
};

/// The reward for a place in the day's ranking. Key: `Rank`.
struct RevealerRankBonusVO : SheetRecord<RevealerRankBonusVO> {
  SHEET("RevealerSystem_RevealerRankBonus");

  SHEET_COLUMN(int, Rank);
  SHEET_COLUMN(std::string, Bonus);  // reward text
};

/// Where finds of a quality are announced. Key: `Item_Quality`.
struct RevealerBroadCastingVO : SheetRecord<RevealerBroadCastingVO> {
  SHEET("RevealerSystem_RevealerBroadcasting");

  SHEET_COLUMN(int, Item_Quality);
  SHEET_COLUMN(int, Ui_Broadcasting);
  SHEET_COLUMN(int, World_Broadcasting);
};

/// A prize on show. Key: `Item_ID`.
struct RevealerMessageIconVO : SheetRecord<RevealerMessageIconVO> {
  SHEET("RevealerSystem_RevealerMessageIcon");

  SHEET_COLUMN(int, Item_ID);
};

}  // namespace kesra
