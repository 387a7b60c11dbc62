/*
 * Joins item, equipment and property data from the configuration sheets onto runtime objects, and
 * prepares colours, names and filter lists for display. The equipment and property functions write
 * into the object they are given, so every holder of that reference sees the change, while the
 * item lookups return the sheet row or a record read from it. Property labels depend on searchProp
 * for their definition, and equipment stats on a row keyed by quality and id. The filter lists
 * differ only in the FilterSource they pass to one shared builder.
 */
#include "data/utils/XMLHelper.h"

#include <algorithm>

#include "data/model/equip/EquipVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "runtime/core/Log.h"

namespace kesra::XMLHelper {
namespace {

constexpr int kSilverMoney = 1;

/// A percentage is cut to four characters, not rounded: 123456 shows as "123.%".
std::string propertyText(int value, const PropertyTempVO& definition) {
  if (definition.Prop_SubType != PropertyTempVO::kPercentage) return std::to_string(value);
  // Percentages are held in thousandths, so 12345 becomes 12.345 and shows as "12.3%". A minus
  // sign uses up one of the four characters: -12345 shows as "-12.%".
  return rt::toText(value / 1000.0).substr(0, 4) + "%";
}

// Fills prop in place from the definition that its Prop_ID names; Prop_ID and value are inputs and
// stay as they were. Without a definition the three texts say that there is no data, and the
// remaining fields keep their earlier contents.
void labelProperty(PropertyTempVO& prop) {
  const auto definition = searchProp(prop.Prop_ID);
  if (!definition) {
    prop.Prop_Desc = prop.valueNum = prop.valueMaxStr = "无数据";
    return;
  }
  prop.valueNum = propertyText(prop.value, *definition);
  // Takes the maximum from the definition because prop.Value_Max is not copied until further down.
  prop.valueMaxStr = propertyText(definition->Value_Max, *definition);
  prop.Prop_Type = definition->Prop_Type;
  prop.Value_Min = definition->Value_Min;
  prop.Value_Max = definition->Value_Max;
  prop.Prop_Desc = definition->Prop_Desc;
  prop.Prop_SubType = definition->Prop_SubType;
  prop.Value_Between = definition->Value_Between;
  prop.ValueGreen = definition->ValueGreen;
  prop.ValueBlue = definition->ValueBlue;
  prop.ValuePurple = definition->ValuePurple;
  prop.ValueGold = definition->ValueGold;
  prop.ValueList = definition->ValueList;
  prop.getValueList = definition->getValueList;
}

// The colour cell holds bare hex digits, so the prefix is added before conversion: FF8800 is
// parsed as 0xFF8800. The fallback covers a missing row only, not a row whose colour cell is
// blank.
std::uint32_t qualityColor(std::string_view sheet, int quality, std::string_view column, std::uint32_t fallback) {
  const rt::Value row = getData(sheet, quality);
  if (row.isNone()) return fallback;
  return rt::toUint("0x" + rt::toText(row[column]));
}

// Describes one filter list: where its rows come from, which columns give the value and the label,
// and the type tag copied to every entry. offersAll adds a catch-all entry with value -1.
struct FilterSource {
  std::string_view sheet, dataColumn, labelColumn;
  const char* type;
  bool offersAll = true;
};

std::vector<FilterEntry> filterList(const FilterSource& source) {
  std::vector<FilterEntry> entries;
  if (source.offersAll) entries.push_back({-1, "全部", source.type});
  for (const rt::Value& row : getRows(source.sheet)) {
    entries.push_back({rt::toInt(row[source.dataColumn]), rt::toText(row[source.labelColumn]), source.type});
  }
  // Sorting on the value keeps the catch-all entry first as long as no row has a value below -1:
  // rows 3, 1, 2 come out as -1, 1, 2, 3. Stability keeps sheet order among equal values.
  std::ranges::stable_sort(entries, {}, &FilterEntry::data);
  return entries;
}

/// Items are stored under their id; the walk is for a sheet that keys a row differently.
rt::Value findItemRow(int itemId) {
  const auto hasId = [itemId](const rt::Value& row) { return !row.isNone() && rt::toInt(row["Item_Id"]) == itemId; };
  // A direct hit counts only if the row itself carries the requested id; a row filed under this
  // key with another Item_Id falls through to the walk.
  if (rt::Value row = findData(ItemVO::kSheet, itemId); hasId(row)) return row;
  const Rows rows = objectToArray(getData(ItemVO::kSheet));
  const auto found = std::ranges::find_if(rows, hasId);
  return found == rows.end() ? rt::Value() : *found;
}

}  // namespace

// Needs equipItemId and quality set beforehand, since they select the row. On success the same
// reference comes back with its sheet fields overwritten; if there is no row the result is null
// and the equip is left untouched.
rt::Ref<EquipVO> mergetOneEquipServerAndLocal(const rt::Ref<EquipVO>& equip) {
  const rt::Value row = getItemObjByIdAndQuality(equip->equipItemId, equip->quality);
  if (row.isNone()) return {};
  equip->iconPath = rt::toText(row["Equipment_Icon"]);
  equip->setEquipName(rt::toText(row["Equipment_Name"]));
  equip->Equipment_Type = rt::toInt(row["Equipment_Type"]);
  equip->Phy_Atc = rt::toInt(row["Phy_Atc"]);
  equip->PhyAtc_Increase = rt::toInt(row["PhyAtc_Increase"]);
  equip->Phy_Def = rt::toInt(row["Phy_Def"]);
  equip->PhyDef_Increase = rt::toInt(row["PhyDef_Increase"]);
  equip->Dex_Atc = rt::toInt(row["Dex_Atc"]);
  equip->DexAtc_Increase = rt::toInt(row["DexAtc_Increase"]);
  equip->Dex_Def = rt::toInt(row["Dex_Def"]);
  equip->DexDef_Increase = rt::toInt(row["DexDef_Increase"]);
  equip->HP = rt::toInt(row["HP"]);
  equip->HP_Increase = rt::toInt(row["HP_Increase"]);
  equip->Speed = rt::toInt(row["Speed"]);
  equip->Speed_Increase = rt::toInt(row["Speed_Increase"]);
  equip->Slot_Count = rt::toInt(row["Slot_Count"]);
  equip->Property_Count = rt::toInt(row["Property_Count"]);
  return equip;
}

void mergeServerDataAndLocalData(const std::vector<rt::Ref<EquipVO>>& equips) {
  // The result is dropped on purpose of the in-place update: an equip without a sheet row stays in
  // the list with the values it had.
  for (const auto& equip : equips) mergetOneEquipServerAndLocal(equip);
}

// Prices the step to the next level, so an equip at level 4 uses the row for level 5.
// Equipment_Type is part of the key; mergetOneEquipServerAndLocal fills it, so merge first if the
// equip does not have it yet. With no row for the next level, needMoney becomes 0.
void getEquipStrongCost(const rt::Ref<EquipVO>& equip) {
  const rt::Value row =
      findData("Equipmentystem_LvUpCost", key(equip->quality, equip->Equipment_Type, equip->level + 1));
  equip->needMoneyType = rt::toInt(row["Cost_CashTpye"]);
  equip->needMoney = row.isNone() ? 0 : rt::toNumber(row["Cost_Cash"]);
}

void getPropsLabel(const Records<PropertyTempVO>& props) {
  for (const auto& prop : props) labelProperty(*prop);
}

// Each record binds to the PropertyTempVO reference that labelProperty takes, so both overloads
// fill the same set of fields.
void getPropsLabel(const Records<ExtPropertyTempVO>& props) {
  for (const auto& prop : props) labelProperty(*prop);
}

Records<PropColorVO> getValueColorList() {
  auto colors = readList<PropColorVO>();
  // The qualities are compared as text, which places 10 between 1 and 2.
  std::ranges::stable_sort(colors, {}, [](const auto& color) { return std::to_string(color->PropQuality); });
  return colors;
}

// A missing item is logged and reported, yet the empty row is still returned, so callers have to
// test isNone before relying on it.
rt::Value getItemObjByItemId(int itemId) {
  rt::Value row = findItemRow(itemId);
  if (row.isNone()) {
    rt::log("在Item表里没有找到ItemId" + std::to_string(itemId));
    reportMissingRow(ItemVO::kSheet, itemId);
  }
  return row;
}

// Works in two steps: the element row for itemId names a product, and that product is then looked
// up as an item. Either step can end in an empty value, so check the result.
rt::Value getMergeLaterItem(int itemId) {
  const rt::Value element = findData("ItemSystem_ItemElement", itemId);
  if (element.isNone()) {
    rt::log("没有找到要合成的最终");
    return {};
  }
  return getItemObjByItemId(rt::toInt(element["Product_ItemID"]));
}

// An unknown item still yields a new, unfilled GoodDataVO, so a null test does not reveal it. The
// row is fetched by key alone, without the walk in findItemRow.
rt::Ref<GoodDataVO> backGoodsVO(int itemId) {
  auto goods = rt::make<GoodDataVO>();
  if (const rt::Value row = getData(ItemVO::kSheet, itemId); !row.isNone()) {
    GoodsVO::readGoodsExcel(goods, row);
  }
  return goods;
}

std::uint32_t getColorByQuality(int quality) {
  return qualityColor("ItemSystem_ItemsColor", quality, "Color_Code", 0xFFFFFF);
}

// Falls back to black, where getColorByQuality falls back to white.
std::uint32_t getColorByQualityByPartner(int quality) {
  return qualityColor("MonsterSystem_PartnerColor", quality, "Quality_Color", 0x000000);
}

// Only kSilverMoney gives the silver name; every other number, 0 included, gives the gold one.
std::string getMoneyTypeStr(int moneyType) { return moneyType == kSilverMoney ? "沙银" : "金币"; }

std::vector<FilterEntry> getTelmTypeList() {
  return filterList({"ItemSystem_CowryTypeList", "SubType", "Item_Name", "t"});
}

std::vector<FilterEntry> getTelmLevelList() {
  return filterList({"ItemSystem_CowryLevelList", "Value", "Item_LvName", "l"});
}

// Turns the catch-all entry off, so an empty sheet gives an empty list here, while the other
// filter lists still hold one entry.
std::vector<FilterEntry> getStoneLevelList() {
  return filterList({"ItemSystem_SynthesisList", "Value", "Item_LvName", "ll", false});
}

std::vector<FilterEntry> getTreasureTypeList() {
  return filterList({"ItemSystem_AncientEquipTypeList", "SubType", "Item_Name", "tt"});
}

std::vector<FilterEntry> getTreasureQualityList() {
  return filterList({"ItemSystem_AncientEquipQualityList", "SubType", "Item_Name", "tq"});
}

// The key puts quality before id, the reverse of the parameters; swapping them would address a
// different row.
rt::Value getItemObjByIdAndQuality(int id, int quality) {
  return findData("Equipmentystem_Equipment", key(quality, id));
}

rt::Ref<ItemVO> getItemVO(int itemId) { return ItemVO::readData(getItemObjByItemId(itemId)); }

rt::Ref<PropertyTempVO> searchProp(int propId) { return readRow<PropertyTempVO>(propId); }

rt::Ref<EquipmentRefreshCostVO> getCostTypeObjByQuality(int quality) {
  return readRow<EquipmentRefreshCostVO>(quality);
}

// Here type leads the key and quality follows, unlike the equipment key, which starts with
// quality.
rt::Ref<QualityUpCostVO> getMaterialsByTypeAndQualit(int type, int quality) {
  return findRow<QualityUpCostVO>(key(type, quality));
}

rt::Ref<LvUpConfigVO> getEquipLVConfigVO() { return readFirst<LvUpConfigVO>(); }

rt::Ref<EquipLvUpConfigVO> getEquipLvUpConfigVO() { return readFirst<EquipLvUpConfigVO>(); }

}  // namespace kesra::XMLHelper
