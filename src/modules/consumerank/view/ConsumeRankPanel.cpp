/*
 * Makes the ranking's window on first use and passes calls on to it. Even loadWinTF() creates the
 * window, since it tells whether the layout is built, not whether the window exists.
 */
#include "modules/consumerank/view/ConsumeRankPanel.h"

#include "modules/consumerank/view/ConsumeRankWin.h"

namespace kesra::consumerank {

const rt::Ref<ConsumeRankWin>& ConsumeRankPanel::consumeRankWin() {
  if (!window_) {
    window_ = rt::make<ConsumeRankWin>();
    addChild(window_);
  }
  return window_;
}

bool ConsumeRankPanel::loadWinTF() { return consumeRankWin()->dic != nullptr; }

void ConsumeRankPanel::showModel(int variant) { consumeRankWin()->showModel(variant); }

void ConsumeRankPanel::closeModule() { consumeRankWin()->closeModel(); }

}  // namespace kesra::consumerank
