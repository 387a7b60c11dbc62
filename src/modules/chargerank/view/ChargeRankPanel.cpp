#include "modules/chargerank/view/ChargeRankPanel.h"

#include "modules/chargerank/view/ChargeRankWin.h"

namespace kesra::chargerank {

const rt::Ref<ChargeRankWin>& ChargeRankPanel::chargeRankWin() {
  if (!window_) {
    window_ = rt::make<ChargeRankWin>(kind_);
    addChild(window_);
  }
  return window_;
}

bool ChargeRankPanel::hasInit() { return chargeRankWin()->isInit(); }

}  // namespace kesra::chargerank
