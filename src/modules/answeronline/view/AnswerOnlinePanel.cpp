/*
 * Creates the window on the first call to window(), attaches it as a child and returns the same
 * one afterwards.
 */
#include "modules/answeronline/view/AnswerOnlinePanel.h"

#include "modules/answeronline/view/AnswerOnlineWin.h"

namespace kesra::answeronline {

const rt::Ref<AnswerOnlineWin>& AnswerOnlinePanel::window() {
  if (!window_) {
    window_ = rt::make<AnswerOnlineWin>();
    addChild(window_);
  }
  return window_;
}

// Asking also creates the window if there is none yet.
bool AnswerOnlinePanel::isBuilt() { return window()->dic != nullptr; }

}  // namespace kesra::answeronline
