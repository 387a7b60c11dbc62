#pragma once

#include <vector>

#include "data/model/vo/sheetvo/SheetRecord.h"
#include "runtime/core/Text.h"

namespace kesra {

/// Any item. Key: `Item_Id`.
struct ItemVO : SheetRecord<ItemVO> {
  SHEET("ItemSystem_Item");

  SHEET_COLUMN(int, Item_Id);
  SHEET_COLUMN(std::string, Item_Name);
  SHEET_COLUMN(int, Item_Type);  // 9 is a treasure
  SHEET_COLUMN(int, SubType);
  SHEET_COLUMN(int, Shell_LV);  // enhancement level of a treasure
  SHEET_COLUMN(int, Item_Flag);
  SHEET_COLUMN(int, Bag_Use);        // which use dialog the bag opens, 1 to 6
  SHEET_COLUMN(std::string, Bouns);  // reward text
  SHEET_COLUMN(int, Prop_ID);
  SHEET_COLUMN(int, Item_Level);
  SHEET_COLUMN(int, Sell_Price);
  SHEET_COLUMN(int, Stack_Limit);
  SHEET_COLUMN(std::string, Item_Desc);
  SHEET_COLUMN(std::string, Item_Icon);
  SHEET_COLUMN(int, Item_Quality);
  SHEET_COLUMN(std::string, Item_Produce);
  SHEET_COLUMN(int, AncientWeaponRank);
  SHEET_COLUMN(std::string, Use_Condition);  // a mission condition id, then ":" and its values
};

/// A stat bonus that equipment, treasures, ranks and suits refer to. Key: `Prop_ID`.
struct PropertyTempVO : SheetRecord<PropertyTempVO> {
  SHEET("PropSystem_PropertyTemp");
  /// The `Prop_SubType` of a property whose values are thousandths of a percent.
  static constexpr int kPercentage = 1;

  SHEET_COLUMN(int, Prop_ID);
  SHEET_COLUMN(int, Prop_Type);  // the stat it acts on
  SHEET_COLUMN(int, Value_Min);
  SHEET_COLUMN(int, Value_Max);  // also what ranks, suits and treasures add
  SHEET_COLUMN(std::string, Prop_Desc);
  SHEET_COLUMN(int, Prop_SubType);  // 1 for a percentage, kept in 1/100000
  SHEET_COLUMN(int, Value_Between);
  SHEET_COLUMN(int, ValueGreen);
  SHEET_COLUMN(int, ValueBlue);
  SHEET_COLUMN(int, ValuePurple);
  SHEET_COLUMN(int, ValueGold);
  SHEET_COLUMN(std::string, ValueList);  // thresholds of the colour tiers joined by ","

  std::vector<std::string> getValueList = rt::text::split(ValueList, ",");
  int value = 0;            // the attribute's current value, set by the owner
  std::string valueNum;     // `value` as shown; filled by XMLHelper::getPropsLabel
  std::string valueMaxStr;  // `Value_Max` as shown; likewise
};

/// One attribute of an equipment piece as the server sends it. XMLHelper::getPropsLabel adds the sheet's columns.
struct ExtPropertyTempVO : PropertyTempVO {
  int propertyId = 0;
};

/// The colour of one tier of refined values.
struct PropColorVO : SheetRecord<PropColorVO> {
  SHEET("PropSystem_PropColor");

  SHEET_COLUMN(int, PropQuality);
  SHEET_COLUMN(std::string, Color_Code);  // RRGGBB
};

/// What raising a piece out of a quality takes. Key: `Equipment_Type`_`Quality`.
struct QualityUpCostVO : SheetRecord<QualityUpCostVO> {
  SHEET("Equipmentystem_QualityUpCost");

  SHEET_COLUMN(int, Equipment_Type);
  SHEET_COLUMN(int, Quality);
  SHEET_COLUMN(std::string, Use_Items1);  // an item id; 0 or less for none
  SHEET_COLUMN(int, UseItems1_Count);
  SHEET_COLUMN(int, CostUseItems1_Count);
  SHEET_COLUMN(std::string, Use_Items2);
  SHEET_COLUMN(int, UseItems2_Count);
  SHEET_COLUMN(int, CostUseItems2_Count);
  SHEET_COLUMN(int, QualityUp_Lv);  // character level needed
};

/// The settings of strengthening.
struct LvUpConfigVO : SheetRecord<LvUpConfigVO> {
  SHEET("Equipmentystem_LvUpConfig");

  SHEET_COLUMN(int, Once_CD);   // ms added by one strengthening
  SHEET_COLUMN(int, Total_CD);  // ms that may pile up
  SHEET_COLUMN(int, ClearCD_Cost_CashTpye);
  SHEET_COLUMN(int, ClearCD_Cost_CashCount);  // per started minute
  SHEET_COLUMN(int, LvUpRebate_Rate);         // share of the cost paid, in 1/100000
  SHEET_COLUMN(int, LvUpRebate_Cost_CashTpye);
  SHEET_COLUMN(int, LvUpRebate_Cost_CashCount);
  SHEET_COLUMN(int, LvUpDouble_Rate);
  SHEET_COLUMN(int, LvUpDouble_Cost_CashTpye);
  SHEET_COLUMN(int, LvUpDouble_Cost_CashCount);
  SHEET_COLUMN(int, NoneCD_Cost);
  SHEET_COLUMN(int, NoneCD_CashType);
  SHEET_COLUMN(int, Inheritance_Cost);
};

/// The settings of strengthening with times and rates as reals, for the workshop's price formulas.
struct EquipLvUpConfigVO : SheetRecord<EquipLvUpConfigVO> {
  SHEET("Equipmentystem_LvUpConfig");

  SHEET_COLUMN(double, Once_CD);
  SHEET_COLUMN(double, Total_CD);
  SHEET_COLUMN(int, ClearCD_Cost_CashTpye);
  SHEET_COLUMN(int, ClearCD_Cost_CashCount);
  SHEET_COLUMN(double, LvUpRebate_Rate);
  SHEET_COLUMN(int, LvUpRebate_Cost_CashTpye);
  SHEET_COLUMN(int, LvUpRebate_Cost_CashCount);
  SHEET_COLUMN(double, LvUpDouble_Rate);
  SHEET_COLUMN(int, LvUpDouble_Cost_CashTpye);
  SHEET_COLUMN(int, LvUpDouble_Cost_CashCount);
  SHEET_COLUMN(int, NoneCD_Cost);
  SHEET_COLUMN(int, NoneCD_CashType);
};

/// The prices of refining a piece. Key: `Quality`.
struct EquipmentRefreshCostVO : SheetRecord<EquipmentRefreshCostVO> {
  SHEET("Equipmentystem_EquipmentRefreshCost");

  SHEET_COLUMN(int, Quality);
  SHEET_COLUMN(int, NormalRefresh_Cost);
  SHEET_COLUMN(int, Normal_CashType);
  SHEET_COLUMN(int, DirectionalRefresh_Cost);
  SHEET_COLUMN(int, Directional_CashType);
  SHEET_COLUMN(int, SkillRefresh_Cost);
  SHEET_COLUMN(int, Skill_CashType);
  SHEET_COLUMN(int, BatchRefresh_Cost);
  SHEET_COLUMN(int, Batch_CashType);
  SHEET_COLUMN(int, BatchRefresh_Count);  // refines in one batch
};

}  // namespace kesra
