#include "ui/tips/SecondTip.h"

#include <algorithm>

#include "engine/FZObj.h"

#include "ui/tips/TipContents.h"
#include "ui/tips/TipSheet.h"

namespace kesra {

void SecondTip::showTip(const rt::Ref<GoodDataVO>& goods, rt::Point pt, double beside) {
  if (!sheet_) return;
  setVisible(true);
  sheet_->clear();
  const rt::Size size = writeTreasureTip(*sheet_, *goods);
  resizeBackground(size);
  setPosition(pt.x - size.width, pt.y);
  keepInView(pt, beside, size);
}

void SecondTip::keepInView(rt::Point pt, double beside, rt::Size size) {
  // Where the main tip leaves no room on its left, as on the small screens where the touch builds centre it in the
  // half away from the finger, the worn treasure goes to its right; the pair stays whole on the screen.
  const auto engine = FZObj::getInstance();
  double x = pt.x - size.width;
  if (x < 0 && beside > 0) x = pt.x + beside;
  x = std::max(0.0, std::min(x, engine->stageWidth - size.width));
  const double y = std::max(0.0, std::min(pt.y, engine->stageHeight - size.height));
  setPosition(x, y);
}

}  // namespace kesra
