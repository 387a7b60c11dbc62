#include "ui/tips/SecondTip.h"

#include "ui/tips/TipContents.h"
#include "ui/tips/TipSheet.h"

namespace kesra {

void SecondTip::showTip(const rt::Ref<GoodDataVO>& goods, rt::Point pt) {
  if (!sheet_) return;
  setVisible(true);
  sheet_->clear();
  const rt::Size size = writeTreasureTip(*sheet_, *goods);
  resizeBackground(size);
  setPosition(pt.x - size.width, pt.y);
}

}  // namespace kesra
