/*
 * Cuts an activity id, held as a double, to 32 bits: 4294967301 becomes 5.
 */
#include "modules/qelactivity/model/vo/QelActivityVO.h"

#include "mdata/Wire.h"

namespace kesra::qelactivity {

std::uint32_t lowBits(double activityId) { return static_cast<std::uint32_t>(wire::detail::wholeBits(activityId)); }

}  // namespace kesra::qelactivity
