#pragma once

#include <map>

#include "data/model/equip/EquipVO.h"

/// The equipment of the player's own partners. A stored list has six pieces: weapon, accessory, shoes, head, body and
/// legs, with a blank piece in a slot that nothing fills. Pieces need their table fields before they come here.
namespace kesra::EquipData {

/// By partner record id.
std::map<int, EquipList>& companionEquipList();

/// Puts the list in slot order and stores it in place of its partner's former one. A partner's first list also has
/// its stats computed.
void addCompanionEquipVO(const EquipList& list);
/// Replaces the stored piece of the same partner and type, whose loaded icon the new one takes over.
void changeOneEquipVO(const rt::Ref<EquipVO>& equip);
/// Empty when none is stored.
EquipList backCompanionEquipVO(int partnerId);

}  // namespace kesra::EquipData
