/*
 * Makes the window when it is first needed, passes the mediator's calls down to it and turns its
 * action events into the stored callbacks.
 */
#include "modules/info/view/InfoPannel.h"

#include "data/model/ClientConfigVO.h"
#include "modules/info/view/InfoEvent.h"
#include "modules/info/view/InfoWin.h"

namespace kesra::info {

rt::Ref<InfoWin> InfoPannel::infoWin() {
  if (!infoWin_) {
    infoWin_ = rt::make<InfoWin>();
    infoWin_->on(InfoEvent::ACTION, {this, &InfoPannel::onAction});
    // Copied once, so callbacks set after the window is made do not reach it.
    infoWin_->askDailyState = callbacks_.askDailyState;
    if (isTouchBuild()) infoWin_->cleanUp = callbacks_.cleanUp;
    addChild(infoWin_);
  }
  return infoWin_;
}

bool InfoPannel::hasInit() const { return infoWin_ && infoWin_->dic; }

void InfoPannel::showLogic() { infoWin()->showLogic(); }

void InfoPannel::refreshData(const rt::Ref<CMD_MSG_ROLE_DATA>& character) {
  if (hasInit()) infoWin_->refreshData(character);
}

void InfoPannel::RewardDailyLogic(int canRankReward) {
  // Unlike the record, the flag may be passed before the layout is built: the window stores it and
  // checks for the button itself.
  if (infoWin_) infoWin_->rewardDailyLogic(canRankReward);
}

void InfoPannel::onAction(InfoEvent& event) {
  switch (event.actionType) {
    case InfoEvent::kShownOrHidden:
      return callbacks_.refresh();
    case InfoEvent::kClaim:
      return callbacks_.claim();
    case InfoEvent::kPromote:
      return callbacks_.promote();
    default:
      return;
  }
}

}  // namespace kesra::info
