#include "modules/activitymod/model/ActivityClaims.h"

#include "data/model/activity/ActivityMessages.h"
#include "data/model/reward/BonusResult.h"
#include "mdata/Wire.h"

namespace kesra::activitymod {

void ActivityClaims::sent(double activityId) {
  pending_.insert(static_cast<std::int32_t>(wire::detail::wholeBits(activityId)));
}

void ActivityClaims::settle(MessageVO20151& reply, bool taken) {
  if (reply.result != 0) return;
  const auto found = pending_.find(reply.activityId);
  if (found == pending_.end()) return;
  pending_.erase(found);
  if (!taken) BonusResult::showBonusRtips(reply.bonusResultList);
}

}  // namespace kesra::activitymod
