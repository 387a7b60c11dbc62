/*
 * Turns the chosen partner of another player's list into full stats for display.
 */
#include "data/model/partner/OtherCompanionData.h"

#include <algorithm>

#include "data/model/partner/CompanionVO.h"
#include "runtime/core/App.h"

namespace kesra {

rt::Ref<OtherCompanionData> OtherCompanionData::getInstance() { return &rt::instance<OtherCompanionData>(); }

void OtherCompanionData::setCompanionVO(int id) {
  if (!companionList) return;
  const auto partner = std::ranges::find(*companionList, id, &ExItemBaseVO::id);
  if (partner == companionList->end()) return;
  // Made on first use and refilled afterwards, so whoever holds the reference sees the next
  // partner's values too.
  if (!companionData) companionData = rt::make<CompanionVO>();
  companionData->setCompanionVO(*partner, CompanionVO::Fill::Other);
}

}  // namespace kesra
