#pragma once

#include "data/model/goods/GoodDataVO.h"
#include "ui/custom/QuantityPopWin.h"

namespace kesra::bag {

/// How many of a stack to use: from 1 to the count held.
class PopWin : public QuantityPopWin {
 public:
  PopWin() : QuantityPopWin("PopWin") {}

  void init() override;
  void showPop(const rt::Ref<GoodDataVO>& goods);
  void close() override;

 private:
  void onConfirm() override;
  void raise(int action);
};

}  // namespace kesra::bag
