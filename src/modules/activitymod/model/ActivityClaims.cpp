#include "modules/activitymod/model/ActivityClaims.h"

#include "data/model/activity/ActivityMessages.h"
#include "data/model/reward/BonusResult.h"
#include "mdata/Wire.h"

namespace kesra::activitymod {

void ActivityClaims::sent(double activityId, bool giftPack) {
  pending_.push_back({static_cast<std::int32_t>(wire::detail::wholeBits(activityId)), giftPack});
}

void ActivityClaims::settle(MessageVO20151& reply, bool taken) {
  if (reply.result != 0) return;
  if (std::erase_if(pending_, [&](const Claim& claim) { return claim.id == reply.activityId; }) == 0) return;
  if (!taken) BonusResult::showBonusRtips(reply.bonusResultList);
}

void ActivityClaims::forgetSettled(const MessageVO20150& list) {
  if (!list.activityGroupVO) return;
  for (const auto& activity : list.activityGroupVO->activityDataList) {
    if (!activity || activity->activityType == ClaimState::kClaimable) continue;
    const auto id = static_cast<std::int32_t>(wire::detail::wholeBits(activity->activityId));
    std::erase_if(pending_, [&](const Claim& claim) { return !claim.giftPack && claim.id == id; });
  }
}

}  // namespace kesra::activitymod
