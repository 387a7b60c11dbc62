#pragma once

#include "data/model/equip/EquipVO.h"
#include "data/model/goods/GoodDataVO.h"

/// What the workshop's replies write into the character, the bag and the equipment store.
namespace kesra::equip::EquipStores {

void updateMoney(double silver, double gold);
void updateCooldown(double start, double total);
/// A count of 0 takes the stack out of the bag; any other count is the stack's, or a new stack.
void writeCount(const rt::Ref<GoodDataVO>& goods);
/// Every shell stack leaves the bag.
void emptyShells();
/// The stored piece with that partner and id; empty when none is stored.
rt::Ref<EquipVO> storedPiece(int partnerId, int equipId);

}  // namespace kesra::equip::EquipStores
