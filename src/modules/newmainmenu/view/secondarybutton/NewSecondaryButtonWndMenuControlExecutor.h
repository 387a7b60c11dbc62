#pragma once

#include "runtime/display/InputEvents.h"
#include "ui/custom/Executor.h"

namespace kesra::newmainmenu {

class NewSecondaryButtonWnd;
struct FoldingMenu;

/// Opens and folds the secondary bar's menus. A press anywhere outside an open one folds it, and goes no further when
/// it fell on the town. In the mouse build an open menu stands above the task tracer and the chat box.
class NewSecondaryButtonWndMenuControlExecutor : public Executor<NewSecondaryButtonWnd> {
 public:
  explicit NewSecondaryButtonWndMenuControlExecutor(const rt::Ref<NewSecondaryButtonWnd>& window);

  void open(const FoldingMenu& menu);
  /// Does nothing unless the layout has all three small panels.
  void miniAllMenu();
  void release() override;

 private:
  void start();
  void onStagePress(rt::PointerEvent& press);
  void onStageClick(rt::PointerEvent& click);
  void keepUnfoldedMenuOnTop();

  /// The press folded a menu and was kept from what lies beneath it; so is the click that follows it.
  bool swallowsClick_ = false;
};

}  // namespace kesra::newmainmenu
