#include "modules/ship/model/ShipMessages.h"

#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"

namespace kesra::ship {

void ShipUpgradeResultMessageVo::parse(DataStream& stream) {
  // The whole body is read before the bag or the character changes.
  MessageRecord::parse(stream);
  for (const auto& goods : goodsList) {
    if (goods->maxNum == 0) GoodsVO::getInstance()->removeGoods(goods->id, 0);
  }
  if (isDone()) role()->giftGold = giftGold;
}

}  // namespace kesra::ship
