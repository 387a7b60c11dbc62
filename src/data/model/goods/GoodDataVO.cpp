/*
 * Copies an item's table columns into a goods record and, for treasures, follows them into further
 * tables. The second step searches by the type, subType and prop_ID that the first one sets, so it
 * has to run after it.
 */
#include "data/model/goods/GoodDataVO.h"

#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/utils/XMLHelper.h"

namespace kesra {

void GoodDataVO::takeItemColumns(const ItemVO& item) {
  itemID = item.Item_Id;
  name = item.Item_Name;
  type = item.Item_Type;
  level = item.Item_Level;
  desc = item.Item_Desc;
  sell = item.Sell_Price;
  useBagType = item.Bag_Use;
  itemIcon = item.Item_Icon;
  duiDie = item.Stack_Limit;
  subType = item.SubType;
  shell_LV = item.Shell_LV;
  prop_ID = item.Prop_ID;
  quality = item.Item_Quality;
  treasureRank = item.AncientWeaponRank;
  use_Condition = item.Use_Condition;
  bouns = item.Bouns;
}

void GoodDataVO::takeTreasureColumns() {
  const rt::Value kind = XMLHelper::findDataByKey("ItemSystem_AncientEquipTypeList", {"SubType"}, {subType});
  treasureTypeName = rt::toText(kind["Item_Name"]);

  if (const rt::Value prop = XMLHelper::getData(PropertyTempVO::kSheet, prop_ID)) {
    propDesc = rt::toText(prop["Prop_Desc"]);
    propNum = rt::toInt(prop["Value_Max"]);
    propTipNum = rt::toText(prop["PropDisplay"]);
    propType = rt::toInt(prop["Prop_Type"]);
    nextProp_ID = rt::toInt(prop["NextProp"]);
  }
  // The id comes from the property row above. When no next row is found, the four fields keep
  // their values, which in a new record are empty texts and -1.
  if (const rt::Value next = XMLHelper::findData(PropertyTempVO::kSheet, nextProp_ID)) {
    nextPropDesc = rt::toText(next["Prop_Desc"]);
    nextPropNum = rt::toInt(next["Value_Max"]);
    nextPropTipNum = rt::toText(next["PropDisplay"]);
    nextPropType = rt::toInt(next["Prop_Type"]);
  }
  const rt::Value slot =
      XMLHelper::findData("AncientEquipmentSystem_AncientEquipSlotData", XMLHelper::key(type, subType));
  // Without a row for this type and subtype, slotID likewise stays at -1 in a new record.
  if (slot) slotID = rt::toInt(slot["id"]);
}

}  // namespace kesra
