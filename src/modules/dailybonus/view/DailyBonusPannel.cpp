/*
 * Holds the sign-in window and stands between it and the mediator. Calls from the mediator go down
 * to the window through window(), which makes it on first use; the window's actions come back up
 * through onAction() to the preset callbacks.
 */
#include "modules/dailybonus/view/DailyBonusPannel.h"

#include "modules/dailybonus/model/DailyBonusEvent.h"
#include "modules/dailybonus/view/DailybonusWin.h"

namespace kesra::dailybonus {

const rt::Ref<DailybonusWin>& DailyBonusPannel::window() {
  if (!window_) {
    window_ = rt::make<DailybonusWin>();
    window_->setCallBack({this, [this](const rt::Value&) { showLogic(); }});
    window_->on(DailyBonusEvent::ACTION, {this, &DailyBonusPannel::onAction});
    addChild(window_);
  }
  return window_;
}

void DailyBonusPannel::dropWindow() {
  // A hidden window has left the display tree already.
  if (window_ && window_->parent().get() == this) removeChild(window_);
  window_ = nullptr;
}

void DailyBonusPannel::refreshData(int canReward, unsigned day, int canVipReward, int vipLevel) {
  window()->refreshData(canReward, day, canVipReward, vipLevel);
}
void DailyBonusPannel::showLogic() { window()->showLogic(); }
// Even this question creates the window if there is none; it then has no layout yet.
bool DailyBonusPannel::hasInit() { return window()->isInit(); }
void DailyBonusPannel::presetIOSclean(rt::Callback<> clean) { window()->presetIOSclean(std::move(clean)); }

void DailyBonusPannel::onAction(DailyBonusEvent& event) {
  if (event.actionType == DailyBonusEvent::kAskState) {
    if (ask_) ask_();
  } else if (event.actionType == DailyBonusEvent::kClaimDay || event.actionType == DailyBonusEvent::kClaimVip) {
    // The data is -1 for the day's reward and 0 for the VIP gift; the mediator turns it into the
    // final type.
    if (claim_) claim_(rt::toInt(event.data));
  }
}

}  // namespace kesra::dailybonus
