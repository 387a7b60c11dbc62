/*
 * Owns the aura window, creating it as a child on first use and disposing of it with the panel.
 */
#include "modules/gangjin/view/GangjinPanel.h"

#include "modules/gangjin/view/GangjinWin.h"

namespace kesra::gangjin {

rt::Ref<GangjinWin> GangjinPanel::gangjinWin() {
  if (!window_) {
    window_ = rt::make<GangjinWin>();
    addChild(window_);
  }
  return window_;
}

bool GangjinPanel::hasInit() const { return window_ && window_->isInit(); }

void GangjinPanel::showModel() { gangjinWin()->showModel(); }

void GangjinPanel::setBack(Send send) { gangjinWin()->setBack(std::move(send)); }

void GangjinPanel::dispose() {
  // The member is emptied before the window's dispose runs, so hasInit() is already false during
  // it.
  if (window_) std::exchange(window_, nullptr)->dispose();
  Graph::dispose();
}

}  // namespace kesra::gangjin
