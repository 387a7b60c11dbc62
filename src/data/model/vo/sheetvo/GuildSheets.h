#pragma once

#include "data/model/vo/sheetvo/SheetRecord.h"

namespace kesra {

/// The guild settings.
struct UnionConfigTempVO : SheetRecord<UnionConfigTempVO> {
  SHEET("UnionSystem_UnionConfigTemp");

  SHEET_COLUMN(int, CreateLv_Limit);
  SHEET_COLUMN(int, CostCash_Type);
  SHEET_COLUMN(int, Cost_Price);  // of founding a guild
  SHEET_COLUMN(int, DevoteExchange_CashType);
  SHEET_COLUMN(int, DevoteExchange);
  SHEET_COLUMN(int, DevoteLimit);
  SHEET_COLUMN(int, Desc_CharacterMax);
  SHEET_COLUMN(int, Announcement_CharacterMax);
  SHEET_COLUMN(int, Chairman_PopulationMax);
  SHEET_COLUMN(int, Deputy_PopulationMax);
  SHEET_COLUMN(int, Unofficial_PopulationMax);
};

/// A guild post with its rights.
struct UnionPostRightTempVO : SheetRecord<UnionPostRightTempVO> {
  SHEET("UnionSystem_UnionPostRightTemp");

  SHEET_COLUMN(int, Level);
  SHEET_COLUMN(std::string, Title);
  SHEET_COLUMN(int, Devot);
  SHEET_COLUMN(int, Approve);
  SHEET_COLUMN(int, UnionTransfer);
  SHEET_COLUMN(int, Announcement);
  SHEET_COLUMN(int, Kick);
  SHEET_COLUMN(int, Distribution);
  SHEET_COLUMN(int, MailPost);
};

/// A guild level. Key: `Union_Lv`.
struct UnionUpgradeConfigVO : SheetRecord<UnionUpgradeConfigVO> {
  SHEET("UnionSystem_UnionUpgradeConfig");

  SHEET_COLUMN(int, Union_Lv);
  SHEET_COLUMN(int, Upgrade_Contribution);  // needed to reach this level
  SHEET_COLUMN(int, PopulationMax);
};

/// The text for members who have been away for some time.
struct OfflineConfigVO : SheetRecord<OfflineConfigVO> {
  SHEET("UnionSystem_OfflineConfig");

  SHEET_COLUMN(std::string, Desc);
  SHEET_COLUMN(int, Times);  // lower bound in ms; 0 for none
};

}  // namespace kesra
