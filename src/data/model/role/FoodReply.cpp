/*
 * The character gets the new list before any partner's food change is raised; the stable sort
 * leaves entries of equal id in arrival order.
 */
#include "data/model/role/FoodReply.h"

#include <algorithm>

#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"

namespace kesra {

void FoodReply::store(bool showsPowerChange) {
  std::ranges::stable_sort(foods, {}, &FoodDataVO::foodsID);
  role()->foodArr = foods;
  for (const auto& partner : CompanionData::exItemBaseVOList()) {
    CompanionData::changeCompanionVO(partner->id, CompanionChange::Food, {}, showsPowerChange ? 1 : 0);
  }
}

}  // namespace kesra
