/*
 * Keeps one list of pieces per partner and brings it into the fixed slot order both when it is
 * stored and when a piece in it is replaced. putInSlotOrder rewrites the list in place, so whoever
 * shares it sees the result.
 */
#include "data/model/equip/EquipData.h"

#include <algorithm>

#include "data/model/partner/CompanionData.h"
#include "runtime/core/App.h"
#include "runtime/core/Lookup.h"

namespace kesra::EquipData {
namespace {

struct EquipStore {
  std::map<int, EquipList> lists;
};

// A slot's index follows this order and not the type number: shoes are type 5 but stand at index
// 2.
constexpr int kSlotOrder[] = {EquipType::kWeapon, EquipType::kAccessory, EquipType::kShoes,
                              EquipType::kHead,   EquipType::kBody,      EquipType::kLegs};

/// Any slot may hold a blank piece, the first included; those name no wearer.
int wearerOf(const EquipList& list) {
  for (const auto& piece : list) {
    if (piece->partnerId != 0) return piece->partnerId;
  }
  return 0;
}

void putInSlotOrder(const EquipList& list) {
  // Gathered before the empty slots are filled, so blanks made below add no quality to it.
  std::vector<int> qualities;
  for (const auto& piece : list) qualities.push_back(piece->quality);
  for (const auto& piece : list) {
    piece->equipQualityList = qualities;
    piece->monsterId = CompanionData::backItemId(piece->partnerId);
  }

  std::vector<rt::Ref<EquipVO>> slots;
  for (const int type : kSlotOrder) {
    // Searching from the back lets the later of two pieces of one type win. A piece whose type is
    // not in kSlotOrder, such as a blank with type 0, is left out.
    const auto last = std::ranges::find(list->rbegin(), list->rend(), type, &EquipVO::Equipment_Type);
    slots.push_back(last == list->rend() ? rt::make<EquipVO>() : *last);
  }
  *list = std::move(slots);
}

}  // namespace

std::map<int, EquipList>& companionEquipList() { return rt::instance<EquipStore>().lists; }

void addCompanionEquipVO(const EquipList& list) {
  const int partnerId = wearerOf(list);
  putInSlotOrder(list);
  const bool isFirst = companionEquipList().insert_or_assign(partnerId, list).second;
  if (isFirst) CompanionData::backCommonPartnerVO(partnerId);
}

void changeOneEquipVO(const rt::Ref<EquipVO>& equip) {
  const EquipList list = backCompanionEquipVO(equip->partnerId);
  const auto old = std::ranges::find(list, equip->Equipment_Type, &EquipVO::Equipment_Type);
  if (old == list.end()) return;
  equip->iconBd = (*old)->iconBd;
  *old = equip;
  // The new piece may differ in quality, so the quality lists of all the wearer's pieces are
  // renewed.
  putInSlotOrder(list);
}

EquipList backCompanionEquipVO(int partnerId) {
  const auto& lists = companionEquipList();
  return rt::valueOr(lists, partnerId);
}

}  // namespace kesra::EquipData
