/*
 * Passes each broadcast note to the panel's queue, and sets the strip going if its window is built
 * or asks once for the layout if not.
 */
#include "modules/broadcast/view/BroadCastMediator.h"

#include "modules/broadcast/view/BroadCastPanel.h"
#include "modules/broadcast/view/BroadCastWin.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/core/Value.h"

namespace kesra::broadcast {

BroadCastMediator::BroadCastMediator(const rt::Ref<BroadCastPanel>& panel) : Mediator(NAME, panel), panel_(panel) {
  listen(newmainmenu::MenuNote::BROADCAST, {this, &BroadCastMediator::onNote});
}

void BroadCastMediator::onNote(const rt::Notification& note) {
  // Queued before the check, so that the window's init finds the first note waiting.
  panel_->pushInList(rt::toText(note.body));
  if (panel_->hasInit()) return panel_->showNote();
  // Notes that come before the layout wait in the queue.
  if (!std::exchange(layoutAsked_, true)) panel_->win()->requestLayout(BroadCastWin::kLayout, "");
}

}  // namespace kesra::broadcast
