#include "modules/qelactivity/model/vo/QelActivityVO.h"

#include <algorithm>
#include <cmath>

namespace kesra::qelactivity {

std::uint32_t lowBits(double activityId) {
  return std::isfinite(activityId) ? static_cast<std::uint32_t>(static_cast<std::int64_t>(activityId)) : 0;
}

bool QelActivityVO::takeClaim(std::uint32_t activityId) {
  const auto claim = std::ranges::find(m_PendingClaims, activityId);
  if (claim == m_PendingClaims.end()) return false;
  m_PendingClaims.erase(claim);
  return true;
}

}  // namespace kesra::qelactivity
