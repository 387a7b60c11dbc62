#pragma once

#include "data/model/goods/GoodDataVO.h"
#include "runtime/display/InputEvents.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class Button;
class TextField;
}  // namespace kesra

namespace kesra::bag {

/// How many of a stack to use: from 1 to the count held.
class PopWin : public BaseWin {
 public:
  PopWin() : BaseWin("PopWin") {}

  void init() override;
  void showPop(const rt::Ref<GoodDataVO>& goods);
  void close();
  void dispose() override;

 private:
  void onMax();
  void onConfirm();
  void onKey();
  void onStageClick(rt::PointerEvent& event);
  int typed() const;
  void raise(int action);

  rt::Ref<TextField> inPut_;
  rt::Ref<Button> trueBTN_;
  rt::Ref<GoodDataVO> goods_ = rt::make<GoodDataVO>();
};

}  // namespace kesra::bag
