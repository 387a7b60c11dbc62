/*
 * Makes the strip's window on the first call that needs it and hands the mediator's calls on to
 * it.
 */
#include "modules/broadcast/view/BroadCastPanel.h"

#include "modules/broadcast/view/BroadCastWin.h"

namespace kesra::broadcast {

const rt::Ref<BroadCastWin>& BroadCastPanel::win() {
  if (!win_) {
    win_ = rt::make<BroadCastWin>();
    addChild(win_);
  }
  return win_;
}

void BroadCastPanel::pushInList(const std::string& note) { win()->pushInList(note); }

void BroadCastPanel::showNote() { win()->showNote(); }

// Reads the field and not win(), so that asking makes no window.
bool BroadCastPanel::hasInit() const { return win_ && win_->isInit(); }

}  // namespace kesra::broadcast
