#pragma once

#include "ui/tips/TipWindow.h"

namespace kesra {

struct GoodDataVO;

/// The tip of the treasure that a partner wears, beside that of one which might replace it.
class SecondTip : public TipWindow {
 public:
  /// `pt` is where its top right corner goes, beside the main tip of width `beside` that stands there; where the
  /// screen leaves no room for it on that side, it goes to the main tip's right, and always onto the screen.
  void showTip(const rt::Ref<GoodDataVO>& goods, rt::Point pt, double beside = 0);
  void unShowTip() { setVisible(false); }

 private:
  void keepInView(rt::Point pt, double beside, rt::Size size);
};

}  // namespace kesra
