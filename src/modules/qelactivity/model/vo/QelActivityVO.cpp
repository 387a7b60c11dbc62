#include "modules/qelactivity/model/vo/QelActivityVO.h"

#include <algorithm>

#include "mdata/Wire.h"

namespace kesra::qelactivity {

std::uint32_t lowBits(double activityId) { return static_cast<std::uint32_t>(wire::detail::wholeBits(activityId)); }

bool QelActivityVO::takeClaim(std::uint32_t activityId) { return std::erase(m_PendingClaims, activityId) > 0; }

void QelActivityVO::forgetSettledClaims(const MessageVO20150& list) {
  if (!list.activityGroupVO) return;
  for (const auto& activity : list.activityGroupVO->activityDataList) {
    if (activity->activityType != ClaimState::kClaimable) std::erase(m_PendingClaims, lowBits(activity->activityId));
  }
}

}  // namespace kesra::qelactivity
