/*
 * Makes the ranking's window on first use and keeps it as a child, with makeWindow choosing the
 * class so that the second panel shares the rest.
 */
#include "modules/chargerank/view/ChargeRankPanel.h"

#include "modules/chargerank/model/ChargeRanking.h"
#include "modules/chargerank/view/ChargeRankWin.h"

namespace kesra::chargerank {

ChargeRankPanel::ChargeRankPanel() : ChargeRankPanel(kFirstRanking) {}

rt::Ref<ChargeRankWin> ChargeRankPanel::makeWindow() const { return rt::make<ChargeRankWin>(kind_); }

ChargeRankTwoPanel::ChargeRankTwoPanel() : ChargeRankPanel(kSecondRanking) {}

rt::Ref<ChargeRankWin> ChargeRankTwoPanel::makeWindow() const { return rt::make<ChargeRankTwoWin>(); }

void ChargeRankTwoPanel::closeModule() { chargeRankTwoWin()->closeModel(); }

// The window is not made in the constructor, where the call to makeWindow would not reach the
// second panel's override.
const rt::Ref<ChargeRankWin>& ChargeRankPanel::chargeRankWin() {
  if (!window_) {
    window_ = makeWindow();
    addChild(window_);
  }
  return window_;
}

bool ChargeRankPanel::hasInit() { return chargeRankWin()->isInit(); }

}  // namespace kesra::chargerank
