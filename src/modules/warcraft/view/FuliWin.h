#pragma once

#include "ui/custom/BaseWin.h"

namespace kesra::warcraft {

/// The welfare window: what its layout holds, and a close button.
class FuliWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.GuoQing";

  FuliWin() : BaseWin(kLayout) {}

  void init() override;
  void showModel();
  void setVisible(bool visible) override;

 private:
  rt::Rect area_;
};

}  // namespace kesra::warcraft
