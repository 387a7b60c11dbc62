/*
 * Makes the hunt's windows lazily: each getter hands its own member to one helper, which creates
 * the window only when that member is still empty.
 */
#include "modules/explore/view/ExplorePanel.h"

#include "modules/explore/view/ExploreBuffWin.h"
#include "modules/explore/view/ExploreMapWin.h"
#include "modules/explore/view/ExploreTeamWin.h"

namespace kesra::explore {
namespace {

template <class Window>
const rt::Ref<Window>& madeIn(ExplorePanel& panel, rt::Ref<Window>& window) {
  if (!window) {
    window = rt::make<Window>();
    // A new window is hidden right away, so anyShown() does not count it until it is really shown.
    panel.addChild(window);
    window->setVisible(false);
  }
  return window;
}

}  // namespace

rt::Ref<ExploreMapWin> ExplorePanel::mapWin() { return madeIn(*this, mapWin_); }
rt::Ref<ExploreTeamWin> ExplorePanel::teamWin() { return madeIn(*this, teamWin_); }
rt::Ref<ExploreBuffWin> ExplorePanel::buffWin() { return madeIn(*this, buffWin_); }

bool ExplorePanel::anyShown() const {
  return (mapWin_ && mapWin_->visible()) || (teamWin_ && teamWin_->visible()) || (buffWin_ && buffWin_->visible());
}

}  // namespace kesra::explore
