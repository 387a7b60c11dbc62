#pragma once

#include "data/model/goods/GoodDataVO.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
}

namespace kesra::bag {

/// The one-button menu beside a stack that has a use.
class UsePopWin : public BaseWin {
 public:
  UsePopWin() : BaseWin("UsePopWin") {}

  void init() override;
  /// Beside the item, at its `x` + 110 and `y`. Popped before its layout has come, the menu shows once it is built.
  void pop(const rt::Ref<GoodDataVO>& goods);

  /// Stored by the mediator at each pop.
  rt::Ref<GoodDataVO> clickedGood = rt::make<GoodDataVO>();

 private:
  void onMenu();

  rt::Ref<Button> menuLKBTN_;
  rt::Ref<GoodDataVO> goods_;
};

}  // namespace kesra::bag
