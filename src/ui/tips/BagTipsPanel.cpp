/*
 * Makes the shared tip window and the comparison tip when each is first asked for, and returns the
 * same one afterwards.
 */
#include "ui/tips/BagTipsPanel.h"

#include "ui/tips/SecondTip.h"
#include "ui/tips/TipsVO.h"

namespace kesra {

rt::Ref<BagTipsWin> BagTipsPanel::bagTipsWin() {
  if (!bagTipsWin_) {
    // Stored in TipsVO as well, through which AddTipsHelp and PlotHelper reach it.
    bagTipsWin_ = TipsVO::getInstance()->bagTipsWin = rt::make<BagTipsWin>();
    bagTipsWin_->setName("bagTipsWin");
    addChild(bagTipsWin_);
  }
  return bagTipsWin_;
}

rt::Ref<SecondTip> BagTipsPanel::secondTip() {
  if (!secondTip_) {
    secondTip_ = rt::make<SecondTip>();
    secondTip_->setName("secondTip");
    addChild(secondTip_);
  }
  return secondTip_;
}

void BagTipsPanel::clear() {
  removeChildren();
  detach();
}

}  // namespace kesra
