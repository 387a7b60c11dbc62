#pragma once

#include <string_view>

#include "runtime/mvc/Proxy.h"

namespace kesra::chargerank {

/// What sets the two recharge rankings apart.
struct ChargeRanking {
  std::string_view proxyName, mediatorName, moduleKey, layout, endNote;
  int rankingID, tierGroup, firstTier, lastTier;
  /// The second ranking stacks among the other windows under this key; the first does not stack.
  std::string_view stackKey;
  double (*start)();
  double (*end)();
  /// The claims whose replies the window takes, the ranking's own id included.
  int firstClaim() const { return rankingID; }
};

extern const ChargeRanking kFirstRanking, kSecondRanking;

/// The rankings keep nothing of the server's.
class ChargeRankProxy : public rt::Proxy {
 public:
  ChargeRankProxy() : ChargeRankProxy(kFirstRanking) {}

 protected:
  explicit ChargeRankProxy(const ChargeRanking& kind) : Proxy(kind.proxyName) {}
};

class ChargeRankTwoProxy final : public ChargeRankProxy {
 public:
  ChargeRankTwoProxy() : ChargeRankProxy(kSecondRanking) {}
};

}  // namespace kesra::chargerank
