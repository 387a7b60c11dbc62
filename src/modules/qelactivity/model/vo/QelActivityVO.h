#pragma once

#include <cstdint>
#include <vector>

#include "data/model/activity/ActivityMessages.h"

namespace kesra::qelactivity {

/// What the activity list keeps between its windows.
/// Replies name an activity by the low 32 bits of its id.
std::uint32_t lowBits(double activityId);

struct QelActivityVO : rt::Object {
  /// The last list; empty until one came.
  rt::Ref<MessageVO20150> m_Msg20150;
  /// The last claim's outcome.
  rt::Ref<MessageVO20151> m_Msg20151;
};

}  // namespace kesra::qelactivity
