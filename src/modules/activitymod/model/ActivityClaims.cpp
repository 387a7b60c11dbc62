/*
 * Keeps claims in the order sent and tells which owner a reply belongs to. An entry leaves the
 * list when a successful reply settles its activity, or when a newer activity list shows that
 * nothing is left to claim.
 */
#include "modules/activitymod/model/ActivityClaims.h"

#include <algorithm>

#include "data/model/activity/ActivityMessages.h"
#include "mdata/Wire.h"

namespace kesra::activitymod {
namespace {

// Ids are cut to the 32 bits that a reply carries, so both sides compare equal: 4294967297 becomes
// 1.
int lowBits(double activityId) { return static_cast<std::int32_t>(wire::detail::wholeBits(activityId)); }

}  // namespace

void ActivityClaims::sent(double activityId, ClaimOwner owner, bool giftPack) {
  pending_.push_back({lowBits(activityId), owner, giftPack});
}

std::optional<ClaimOwner> ActivityClaims::settle(const MessageVO20151& reply) {
  // A repeat is known by the record itself, not its contents; its claims are already erased, so
  // the stored owner answers.
  if (lastReply_.lock().get() == &reply) return lastOwner_;
  std::optional<ClaimOwner> owner;
  if (reply.result == 0) {
    const auto oldest = std::ranges::find(pending_, reply.activityId, &Claim::id);
    if (oldest != pending_.end()) owner = oldest->owner;
    std::erase_if(pending_, [&](const Claim& claim) { return claim.id == reply.activityId; });
  }
  lastReply_ = &reply;
  lastOwner_ = owner;
  return owner;
}

void ActivityClaims::forgetSettled(const MessageVO20150& list) {
  if (!list.activityGroupVO) return;
  for (const auto& activity : list.activityGroupVO->activityDataList) {
    if (!activity || activity->activityType == ClaimState::kClaimable) continue;
    const int id = lowBits(activity->activityId);
    std::erase_if(pending_, [&](const Claim& claim) { return !claim.giftPack && claim.id == id; });
  }
}

}  // namespace kesra::activitymod
