#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "data/model/vo/sheetvo/SheetRecord.h"

namespace kesra {

// An integer column that VipConfigVO::valueOf also finds by its name.
#define VIP_COLUMN(name) int name = namedCell(#name, &VipConfigVO::name)

/// The limits and rights of a VIP level; a right is 0 where the level lacks it. Key: `Vip_Lv`.
struct VipConfigVO : SheetRecord<VipConfigVO> {
 private:
  using Field = int VipConfigVO::*;
  int namedCell(std::string_view column, Field field);

  // Stands before the columns, which enter themselves here as they are read.
  std::vector<std::pair<std::string_view, Field>> fields_;

 public:
  SHEET("VipSystem_VipConfig");

  VIP_COLUMN(Vip_Lv);
  VIP_COLUMN(Vigor_Max);
  VIP_COLUMN(VigorBuy_Max);               // purchases per day
  SHEET_COLUMN(std::string, DailyBonus);  // reward text; empty for none
  VIP_COLUMN(DailyLottery_CountLimit);
  VIP_COLUMN(PirateShip_Reform);
  VIP_COLUMN(Fast_Onhook);
  VIP_COLUMN(HangOn_Max);  // instance resets beyond the free ones
  VIP_COLUMN(PayCash);     // VIP experience needed
  VIP_COLUMN(Wonderful_Activity);
  VIP_COLUMN(Batch_Revealer);
  VIP_COLUMN(Ultimate_LvUp);
  VIP_COLUMN(Batch_Lottery);
  VIP_COLUMN(FiftiethBatch_Revealer);
  VIP_COLUMN(Normal_Dinner);
  VIP_COLUMN(Sumptuous_Dinner);
  VIP_COLUMN(Batch_Food);
  VIP_COLUMN(EnCounter_Fight_Skip);
  VIP_COLUMN(Pvp_Rank_Skip);
  VIP_COLUMN(Pvp_Fight_Skip);
  VIP_COLUMN(Boss_Inspire);
  VIP_COLUMN(EnCounter_Activity);
  VIP_COLUMN(Batch_Equipment_Rand);
  VIP_COLUMN(WeaponSkill_Rand_Cut);  // share of the weapon-skill refine price paid, in 1/100000
  VIP_COLUMN(Stage_Fight_Skip);
  VIP_COLUMN(Instance_Fight_Skip);
  VIP_COLUMN(Shell_Compose);
  VIP_COLUMN(WorldBossFightSkip);
  VIP_COLUMN(Enslave_Fight_Skip);
  VIP_COLUMN(ThroughTrials_Fight_Skip);
  VIP_COLUMN(ThroughTrials_CountLimit);
  VIP_COLUMN(GroupTotalCount);    // treasure-hunt teams open
  VIP_COLUMN(HuntChance_Max);     // hunt chances held at most
  VIP_COLUMN(HuntChanceBuy_Max);  // hunt-chance purchases per day
  VIP_COLUMN(CycleShop_Rebate);   // the price factor of the cycle shop, in 1/100000

  /// The integer column of that name, if the record has one.
  std::optional<int> valueOf(std::string_view column) const;
};

#undef VIP_COLUMN

/// A line of the VIP board. Key: `Vip_LvType`.
struct Vip_InterestDescVO : SheetRecord<Vip_InterestDescVO> {
  SHEET("VipSystem_Vip_InterestDesc");

  SHEET_COLUMN(std::string, Vip_LvType);  // the column of the VIP sheet that it shows
  SHEET_COLUMN(std::string, Vip_LvDesc);
  int Vip_GetType = cell<int>("Vip_Get_Type");  // 0 tick, 1 text, 2 number after ":", 3 discount
};

/// The day's n-th vigour purchase. Key: `Virgo_Buy`, from 1.
struct Vip_VirgoVO : SheetRecord<Vip_VirgoVO> {
  SHEET("VipSystem_Vip_Virgo");

  SHEET_COLUMN(int, Virgo_Buy);
  SHEET_COLUMN(int, Virgo_BuyCostType);
  SHEET_COLUMN(int, Virgo_BuyPrice);  // gold
  SHEET_COLUMN(int, Virgo_BuyCount);  // vigour gained
};

/// The character system's vigour prices. Purchases are priced by Vip_VirgoVO instead.
struct VirgoConfigVO : SheetRecord<VirgoConfigVO> {
  SHEET("CharacterSystem_VirgoConfig");

  SHEET_COLUMN(int, Vigor_BuyCount);
  SHEET_COLUMN(int, Vigor_BasePrice);
  SHEET_COLUMN(int, Vigor_IncreasePrice);
  SHEET_COLUMN(int, Vigor_CashType);
};

/// The price of the day's purchases number `MinTime` to `MaxTime`, both included, in one cost
/// system.
struct CostConfigVO : SheetRecord<CostConfigVO> {
  SHEET("CostConfig_CostConfig");

  SHEET_COLUMN(int, MinTime);
  SHEET_COLUMN(int, MaxTime);
  SHEET_COLUMN(int, CostSystem);
  SHEET_COLUMN(int, Cash_Type);  // 1 silver, 2 gold
  SHEET_COLUMN(int, Price);
};

}  // namespace kesra
