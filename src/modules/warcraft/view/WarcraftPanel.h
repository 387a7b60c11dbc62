#pragma once

#include "modules/task/model/TaskListVO.h"
#include "ui/custom/BaseWin.h"

namespace kesra::warcraft {

class WarcraftWin;
class WarcraftSmallWin;
class FuliWin;

/// Holds the guide, the tracker and the welfare window, each made on first use.
class WarcraftPanel : public BaseWin {
 public:
  const rt::Ref<WarcraftWin>& warcraftWin();
  const rt::Ref<WarcraftSmallWin>& smallWin();
  const rt::Ref<FuliWin>& fuliWin();

  /// The tracker's layout with a type, else the guide's.
  bool hasInit(bool tracker = false);
  bool fuliHasInit();
  void showFuliWin();
  void showWarcraftWin(const task::TaskList& list);
  void showSmallWin(const task::TaskList& list);
  /// Hides the tracker with a type, else the guide.
  void closeModule(bool tracker = false);

 private:
  rt::Ref<WarcraftWin> warcraftWin_;
  rt::Ref<WarcraftSmallWin> smallWin_;
  rt::Ref<FuliWin> fuliWin_;
};

}  // namespace kesra::warcraft
