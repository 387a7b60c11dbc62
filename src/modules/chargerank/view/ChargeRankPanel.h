#pragma once

#include "engine/display/Graph.h"

namespace kesra::chargerank {

struct ChargeRanking;
class ChargeRankWin;

/// Holds a recharge ranking's window, which it makes on first use.
class ChargeRankPanel : public Graph {
 public:
  explicit ChargeRankPanel(const ChargeRanking& kind) : kind_(kind) {}

  const rt::Ref<ChargeRankWin>& chargeRankWin();
  bool hasInit();

 private:
  const ChargeRanking& kind_;
  rt::Ref<ChargeRankWin> window_;
};

}  // namespace kesra::chargerank
