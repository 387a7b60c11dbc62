/*
 * Moves equipment to and from the wire. Reading and writing a piece share one transfer, so their
 * field order cannot drift apart.
 */
#include "data/model/equip/EquipVO.h"

#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/utils/XMLHelper.h"

namespace kesra {

void EquipInlay::lookUpStone() {
  // Without a stone there is no item row to look up, and both texts stay as they are.
  if (itemdId == -1) return;
  const rt::Value row = XMLHelper::getItemObjByItemId(itemdId);
  itemName = rt::toText(row["Item_Name"]);
  itemIcon = rt::toText(row["Item_Icon"]);
}

void EquipVO::transfer(auto& io) {
  io(equipId, equipItemId, partnerId, part, quality, level);
  io(wire::list(attrList, refinedProperty), wire::list(stoneList), skillID);
}

void EquipVO::fields(wire::Reader& io) { transfer(io); }
void EquipVO::fields(wire::Writer& io) { transfer(io); }

void EquipVO::RefinedProperty::fields(wire::Reader& io) {
  // Reading puts a new record into the reference; writing needs one there already.
  property = rt::make<ExtPropertyTempVO>();
  io(property->propertyId, property->value);
  property->Prop_ID = property->propertyId;
}

void EquipVO::RefinedProperty::fields(wire::Writer& io) { io(property->propertyId, property->value); }

}  // namespace kesra
