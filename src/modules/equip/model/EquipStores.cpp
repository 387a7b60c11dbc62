/*
 * Applies reply values to the character, the bag and the stored equipment. Money and cool-down
 * overwrite what the character holds, while a stack is added or removed according to its count.
 */
#include "modules/equip/model/EquipStores.h"

#include <algorithm>

#include "data/model/equip/EquipData.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"

namespace kesra::equip::EquipStores {

// Both amounts are new totals, not differences; passing a change would replace the balance with
// it.
void updateMoney(double silver, double gold) {
  role()->silver = silver;
  role()->gold = gold;
}

void updateCooldown(double start, double total) {
  role()->equipCDstart = start;
  role()->equipCDtime = total;
}

void writeCount(const rt::Ref<GoodDataVO>& goods) {
  const auto bag = GoodsVO::getInstance();
  // A negative count is treated like 0.
  if (goods->maxNum <= 0) return bag->removeGoods(goods->id, 0);
  bag->addGoods(goods);
}

void emptyShells() {
  const auto bag = GoodsVO::getInstance();
  // removeGoods edits the list that is walked.
  const GoodsList shells = bag->baoshiArr;
  for (const auto& shell : shells) bag->removeGoods(shell->id, 0);
}

rt::Ref<EquipVO> storedPiece(int partnerId, int equipId) {
  const EquipList pieces = EquipData::backCompanionEquipVO(partnerId);
  const auto found = std::ranges::find(*pieces, equipId, [](const auto& piece) { return piece->equipId; });
  return found == pieces.end() ? nullptr : *found;
}

}  // namespace kesra::equip::EquipStores
