#pragma once

#include "runtime/core/Geometry.h"

#include "modules/task/model/TaskListVO.h"
#include "ui/custom/BaseWin.h"

namespace kesra {
class TextField;
}

namespace kesra::warcraft {

/// The small tracker at the right edge: the tip of the current chain mission; a click opens the guide.
class WarcraftSmallWin : public BaseWin {
 public:
  static constexpr char kLayout[] = "com.quorin.swc.PirateWays";

  WarcraftSmallWin() : BaseWin(kLayout) {}

  void init() override;
  void showModel(const task::TaskList& list);
  void closeModel() { setVisible(false); }

 private:
  /// Where the layout stands the tip's field, which each tip narrows to balance its lines, and the field it was
  /// taken from.
  rt::Weak<TextField> tipField_;
  rt::Rect tipArea_;
};

}  // namespace kesra::warcraft
