#pragma once

#include "ui/tips/TipWindow.h"

namespace kesra {

struct GoodDataVO;

/// The tip of the treasure that a partner wears, beside that of one which might replace it.
class SecondTip : public TipWindow {
 public:
  /// `pt` is where its top right corner goes.
  void showTip(const rt::Ref<GoodDataVO>& goods, rt::Point pt);
  void unShowTip() { setVisible(false); }
};

}  // namespace kesra
