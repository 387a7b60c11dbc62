#pragma once

#include "ui/custom/Executor.h"

namespace kesra::newmainmenu {

class NewSecondaryButtonWnd;
struct FoldingMenu;

/// Opens and folds the secondary bar's menus. A press anywhere outside an open one folds it.
class NewSecondaryButtonWndMenuControlExecutor : public Executor<NewSecondaryButtonWnd> {
 public:
  explicit NewSecondaryButtonWndMenuControlExecutor(const rt::Ref<NewSecondaryButtonWnd>& window);

  void open(const FoldingMenu& menu);
  /// Does nothing unless the layout has all three small panels.
  void miniAllMenu();
  void release() override;

 private:
  void start();
  void onStagePress();
};

}  // namespace kesra::newmainmenu
