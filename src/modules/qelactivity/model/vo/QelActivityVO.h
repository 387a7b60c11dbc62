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
  /// The activities, in the low 32 bits of their ids, that this module asked to claim and that no success answered
  /// yet: their rewards are applied here, window or not.
  std::vector<std::uint32_t> m_PendingClaims;

  /// Forgets the claims of that activity; false when it was none of this module's. Replies come in the order of the
  /// requests, and a refusal names no activity: the other claims of the activity pressed again before the answer
  /// can only be refused, since a claimed activity is claimable no more.
  bool takeClaim(std::uint32_t activityId);
  /// Forgets the claims of the activities that a newer list shows unclaimable: their answers, refusals, have come.
  void forgetSettledClaims(const MessageVO20150& list);
};

}  // namespace kesra::qelactivity
