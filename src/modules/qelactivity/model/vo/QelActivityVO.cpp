#include "modules/qelactivity/model/vo/QelActivityVO.h"

#include <algorithm>

#include "mdata/Wire.h"

namespace kesra::qelactivity {

std::uint32_t lowBits(double activityId) { return static_cast<std::uint32_t>(wire::detail::wholeBits(activityId)); }

bool QelActivityVO::takeClaim(std::uint32_t activityId) {
  const auto claim = std::ranges::find(m_PendingClaims, activityId);
  if (claim == m_PendingClaims.end()) return false;
  m_PendingClaims.erase(claim);
  return true;
}

}  // namespace kesra::qelactivity
