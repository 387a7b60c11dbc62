#pragma once

#include <vector>

#include "runtime/core/Object.h"

namespace kesra {
struct MessageVO20150;
struct MessageVO20151;
}  // namespace kesra

namespace kesra::activitymod {

/// The claims that the module's windows have sent, and the menu's claim of the mobile gift, until their answer is
/// settled. A window that takes an answer applies its rewards; the rewards of one that no window took are applied
/// here, so that none is lost and none is applied twice.
class ActivityClaims : public rt::Object {
 public:
  /// By the low 32 bits of the activity or gift pack, as the answer carries it.
  void sent(double activityId, bool giftPack = false);
  /// Call it once a reply has been handed to the windows. `taken`: a window applied its rewards. Replies come in the
  /// order of the requests and a refusal names nothing: the other claims of an activity that succeeded can only be
  /// refused, so they go with it.
  void settle(MessageVO20151& reply, bool taken);
  /// Forgets the claims of the activities that a newer list shows unclaimable: their answers, refusals, have come.
  void forgetSettled(const MessageVO20150& list);

 private:
  struct Claim {
    int id = 0;
    bool giftPack = false;
  };
  std::vector<Claim> pending_;
};

}  // namespace kesra::activitymod
