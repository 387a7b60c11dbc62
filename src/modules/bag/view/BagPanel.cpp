/*
 * Each accessor passes its own member to madeOnce, and the click handler reads those same members.
 */
#include "modules/bag/view/BagPanel.h"

#include "modules/bag/view/BagWin.h"
#include "modules/bag/view/PopWin.h"
#include "modules/bag/view/UsePopWin.h"
#include "ui/custom/WinSlots.h"

namespace kesra::bag {
void BagPanel::onMade() {
  Graph::onMade();
  on(rt::Click, {this, &BagPanel::onClick});
}

rt::Ref<BagWin> BagPanel::bagWin() { return madeOnce(bagWin_, *this); }
rt::Ref<PopWin> BagPanel::popWin() { return madeOnce(popWin_, *this); }
rt::Ref<UsePopWin> BagPanel::usePopWin() { return madeOnce(usePopWin_, *this); }

void BagPanel::onClick(rt::PointerEvent&) {
  // Tests the member, because usePopWin() would make the menu just to hide it.
  if (usePopWin_ && usePopWin_->popped()) usePopWin_->setVisible(false);
}

}  // namespace kesra::bag
