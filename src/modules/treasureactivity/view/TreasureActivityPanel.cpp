/*
 * Makes the window when it is first asked for, by hasInit and showModel too, and passes calls on
 * to it.
 */
#include "modules/treasureactivity/view/TreasureActivityPanel.h"

#include "modules/treasureactivity/view/TreasureActivityWin.h"

namespace kesra::treasureactivity {

const rt::Ref<TreasureActivityWin>& TreasureActivityPanel::treasureWin() {
  if (!window_) {
    window_ = rt::make<TreasureActivityWin>();
    addChild(window_);
  }
  return window_;
}

bool TreasureActivityPanel::hasInit() { return treasureWin()->isInit() && treasureWin()->dic; }
void TreasureActivityPanel::showModel() { treasureWin()->showModel(); }

void TreasureActivityPanel::dispose() {
  // Reads the field directly, since treasureWin() would make a window just to dispose of it.
  if (window_) window_->dispose();
  Graph::dispose();
}

}  // namespace kesra::treasureactivity
