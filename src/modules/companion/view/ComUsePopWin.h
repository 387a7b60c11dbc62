#pragma once

#include "data/model/goods/GoodDataVO.h"
#include "runtime/display/InputEvents.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
}

namespace kesra::companion {

/// A one-button menu beside an experience item that leads to the quantity popup. While it is shown, any click hides
/// it.
class ComUsePopWin : public BaseWin {
 public:
  static constexpr double kBesideTheItem = 50;

  ComUsePopWin() : BaseWin("ComUsePopWin") {}

  void init() override;
  void dispose() override;
  void pop(const rt::Ref<GoodDataVO>& goods, int personExp);
  void unPop() { setVisible(false); }

 private:
  void onMenu();
  void onStageClick();

  rt::Ref<Button> menuLKBTN_;
  rt::Ref<GoodDataVO> goodsObj_;
  int personExp_ = 0;
  bool justShown_ = false;
};

}  // namespace kesra::companion
