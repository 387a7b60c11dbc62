/*
 * Forwards each call to the window, which is made and added as a child the first time one of them
 * needs it.
 */
#include "modules/vipboard/view/VipBoardPanel.h"

#include "modules/vipboard/view/VipBoardWin.h"

namespace kesra::vipboard {

const rt::Ref<VipBoardWin>& VipBoardPanel::vipBoardWin() {
  if (!window_) {
    window_ = rt::make<VipBoardWin>();
    addChild(window_);
  }
  return window_;
}

// Even this query creates the window. While dic is null the mediator requests the layout instead
// of showing the board.
bool VipBoardPanel::hasInit() { return vipBoardWin()->dic != nullptr; }
void VipBoardPanel::showLogic() { vipBoardWin()->showLogic(); }
void VipBoardPanel::showVipBoardWin() { vipBoardWin()->showVipBoardWin(); }
void VipBoardPanel::callCanVIPreward(int state) { vipBoardWin()->callCanVIPreward(state); }
void VipBoardPanel::presetFetchReward(rt::Callback<> fetch) { vipBoardWin()->presetFetchReward(std::move(fetch)); }
void VipBoardPanel::presetCheckReward(rt::Callback<> check) { vipBoardWin()->presetCheckReward(std::move(check)); }
void VipBoardPanel::presetIOSclean(rt::Callback<> clean) { vipBoardWin()->presetIOSclean(std::move(clean)); }

}  // namespace kesra::vipboard
