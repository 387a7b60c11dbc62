/*
 * Looks up each received stack's item id in the item sheet and has GoodsVO read the row into the
 * record.
 */
#include "modules/bag/model/BagMessages.h"

#include "data/model/goods/GoodsVO.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/utils/XMLHelper.h"

namespace kesra::bag {

void GoodsRecords::fillFromTable() const {
  for (const auto& record : records) {
    if (const rt::Value row = XMLHelper::findData(ItemVO::kSheet, record->itemID)) GoodsVO::readGoodsExcel(record, row);
  }
}

}  // namespace kesra::bag
