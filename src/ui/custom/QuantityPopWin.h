#pragma once

#include <string_view>

#include "data/model/goods/GoodDataVO.h"
#include "runtime/display/InputEvents.h"
#include "ui/custom/BaseWin.h"

namespace kesra {

class Button;
class TextField;

/// The base of the pop-ups that ask how many of a stack to use, from 1 to the count held. Its layout's "inPut" takes
/// up to three digits and "maxBTN" fills in the count held; a count typed beyond it falls back to it, and one left
/// empty or zero becomes 1 once the player clicks elsewhere. "trueBTN" confirms; "cancelBTN" and "close" close.
class QuantityPopWin : public BaseWin {
 public:
  using BaseWin::BaseWin;

  /// Takes and wires the widgets and hides the pop-up; an override adds its own after calling this.
  void init() override;
  void dispose() override;
  /// Hides the pop-up.
  virtual void close() { setVisible(false); }

 protected:
  virtual void onConfirm() = 0;
  /// The count in the input, 0 when it holds none.
  int typed() const;
  void showCount(int count);
  const rt::Ref<TextField>& inPut() const { return inPut_; }
  const rt::Ref<Button>& trueBTN() const { return trueBTN_; }

  /// The stack that the pop-up was opened for.
  rt::Ref<GoodDataVO> goods_ = rt::make<GoodDataVO>();

 private:
  void onMax();
  void onKey();
  void onStageClick(rt::PointerEvent& event);

  rt::Ref<TextField> inPut_;
  rt::Ref<Button> trueBTN_;
};

}  // namespace kesra
