#pragma once

#include <optional>
#include <vector>

#include "runtime/core/App.h"
#include "runtime/core/Object.h"

namespace kesra {
struct MessageVO20150;
struct MessageVO20151;
}  // namespace kesra

namespace kesra::activitymod {

/// Who applies the rewards of a claim: every module that claims on the activity road hears each answer, so exactly
/// one of them must take it as its own.
enum class ClaimOwner { kActivityWindows, kActivityList };

/// The client's one ledger of the claims sent on the activity road, until their answer is settled. The activity
/// windows, the menu's mobile gift and the touch builds' activity list note theirs here; each successful answer
/// belongs to the owner of the oldest claim of its activity, and to nobody when no noted claim waits for it.
class ActivityClaims : public rt::Object {
 public:
  static rt::Ref<ActivityClaims> getInstance() { return &rt::instance<ActivityClaims>(); }

  /// By the low 32 bits of the activity or gift pack, as the answer carries it.
  void sent(double activityId, ClaimOwner owner, bool giftPack = false);
  /// Whose claim a reply answers; empty for a refusal or an answer that no noted claim waits for. Every module that
  /// hears the reply asks, in any order: the reply is settled once, and the same record gets the same answer again.
  /// Replies come in the order of the requests and a refusal names nothing: the other claims of an activity that
  /// succeeded can only be refused, so they go with it.
  std::optional<ClaimOwner> settle(const MessageVO20151& reply);
  /// Forgets the claims of the activities that a newer list shows unclaimable: their answers, refusals, have come.
  void forgetSettled(const MessageVO20150& list);

 private:
  struct Claim {
    int id = 0;
    ClaimOwner owner = ClaimOwner::kActivityWindows;
    bool giftPack = false;
  };
  std::vector<Claim> pending_;
  rt::Weak<const MessageVO20151> lastReply_;
  std::optional<ClaimOwner> lastOwner_;
};

}  // namespace kesra::activitymod
