#pragma once

#include <set>

#include "runtime/core/Object.h"

namespace kesra {
struct MessageVO20151;
}

namespace kesra::activitymod {

/// The claims that the module's windows have sent, and the menu's claim of the mobile gift, until their answer is
/// settled. A window that takes an answer applies its rewards; the rewards of one that no window took are applied
/// here, so that none is lost and none is applied twice.
class ActivityClaims : public rt::Object {
 public:
  /// By the low 32 bits of the activity, as the answer carries it.
  void sent(double activityId);
  /// Call it once a reply has been handed to the windows. `taken`: a window applied its rewards.
  void settle(MessageVO20151& reply, bool taken);

 private:
  std::multiset<int> pending_;
};

}  // namespace kesra::activitymod
