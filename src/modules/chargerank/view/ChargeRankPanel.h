#pragma once

#include "engine/display/Graph.h"

namespace kesra::chargerank {

struct ChargeRanking;
class ChargeRankWin;

/// Holds a recharge ranking's window, which it makes on first use.
class ChargeRankPanel : public Graph {
 public:
  ChargeRankPanel();

  const rt::Ref<ChargeRankWin>& chargeRankWin();
  bool hasInit();

 protected:
  explicit ChargeRankPanel(const ChargeRanking& kind) : kind_(kind) {}
  virtual rt::Ref<ChargeRankWin> makeWindow() const;

 private:
  const ChargeRanking& kind_;
  rt::Ref<ChargeRankWin> window_;
};

/// Holds the second recharge ranking's window.
class ChargeRankTwoPanel final : public ChargeRankPanel {
 public:
  ChargeRankTwoPanel();

  const rt::Ref<ChargeRankWin>& chargeRankTwoWin() { return chargeRankWin(); }
  bool loadWinTF() { return hasInit(); }
  void closeModule();

 private:
  rt::Ref<ChargeRankWin> makeWindow() const override;
};

}  // namespace kesra::chargerank
