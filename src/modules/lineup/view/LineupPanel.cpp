/*
 * Makes the formation window on first request and keeps it as a child; clearing drops it, so a
 * later request makes a new one.
 */
#include "modules/lineup/view/LineupPanel.h"

#include "modules/lineup/view/LineupWin.h"

namespace kesra::lineup {

rt::Ref<LineupWin> LineupPanel::lineupWin() {
  if (!lineupWin_) {
    lineupWin_ = rt::make<LineupWin>();
    lineupWin_->setCallBack({this, [](const rt::Value&) {}});
    addChild(lineupWin_);
  }
  return lineupWin_;
}

void LineupPanel::clear() {
  if (lineupWin_) std::exchange(lineupWin_, nullptr)->detach();
  detach();
}

}  // namespace kesra::lineup
