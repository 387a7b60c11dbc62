#pragma once

#include "data/model/goods/GoodDataVO.h"
#include "runtime/display/InputEvents.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class TextField;
}

namespace kesra::companion {

/// How many of an experience item to use on the chosen partner: from 1 to the count held, with a proposal that
/// just reaches the next level of the character.
class ComPopWin : public BaseWin {
 public:
  ComPopWin() : BaseWin("ComPopWin") {}

  void init() override;
  void dispose() override;
  void showPop(const rt::Ref<GoodDataVO>& goods, int personExp);
  /// The count that takes a partner with that experience to the target, as far as the items reach.
  static int useNumber(const GoodDataVO& goods, int personExp);

 private:
  void onConfirm();
  void onMax();
  void onKey();
  void onStageClick(rt::PointerEvent& event);
  int typed() const;

  rt::Ref<TextField> inPut_;
  rt::Ref<GoodDataVO> goodsObj_ = rt::make<GoodDataVO>();
  int personExp_ = 0;
};

}  // namespace kesra::companion
