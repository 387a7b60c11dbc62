#pragma once

#include "data/model/goods/GoodDataVO.h"
#include "ui/custom/QuantityPopWin.h"

namespace kesra::companion {

/// How many of an experience item to use on the chosen partner: from 1 to the count held, with a proposal that
/// just reaches the next level of the character.
class ComPopWin : public QuantityPopWin {
 public:
  ComPopWin() : QuantityPopWin("ComPopWin") {}

  void init() override;
  void showPop(const rt::Ref<GoodDataVO>& goods, int personExp);
  /// The count that takes a partner with that experience to the target, as far as the items reach.
  static int useNumber(const GoodDataVO& goods, int personExp);

 private:
  void onConfirm() override;

  int personExp_ = 0;
};

}  // namespace kesra::companion
