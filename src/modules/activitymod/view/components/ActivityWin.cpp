/*
 * Gives the module's windows their way out: requests, actions and layout loads all leave through
 * callBack_, and do nothing while it is empty. Claims are also noted in the shared ledger, and a
 * flag cleared by init and dispose holds back repeated layout loads.
 */
#include "modules/activitymod/view/components/ActivityWin.h"

#include "data/model/activity/ActivityMessages.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/activitymod/model/ActivityClaims.h"
#include "modules/activitymod/model/ActivityModNote.h"
#include "ui/utils/InfoText.h"

namespace kesra::activitymod {

void ActivityWin::send(const rt::Ref<MessageVO>& request) {
  if (callBack_) callBack_(ACTIVITY_SEND_MESSAGE, request);
}

void ActivityWin::sendClaim(const rt::Ref<MessageVO>& request, double activityId) {
  // Noted before sending, so that the ledger keeps the order of the requests and no reply can
  // precede its entry. Message 10293 is the gift pack claim.
  ActivityClaims::getInstance()->sent(activityId, ClaimOwner::kActivityWindows,
                                      request->messageID == MessageVO10293::kId);
  send(request);
}

void ActivityWin::requestActivityList() {
  const auto request = rt::make<MessageVO10150>();
  request->characterId = role()->roleID();
  send(request);
}

void ActivityWin::act(int actionType) {
  const auto action = rt::make<activity::ActionVO>();
  action->actionType = actionType;
  if (callBack_) callBack_(ActivityModNote::ACTION, action);
}

void ActivityWin::init() {
  layoutPending_ = false;
  BasePopWin::init();
}

void ActivityWin::dispose() {
  layoutPending_ = false;
  BasePopWin::dispose();
}

void ActivityWin::loadLayout(std::string_view notification, std::string_view layout, std::string_view imagePath) {
  // The exchange sets the flag and yields its old value: the first call goes on, and later ones
  // return until init or dispose clears it.
  if (std::exchange(layoutPending_, true)) return;
  const auto request = rt::make<LoadWinVo>(layout, imagePath, this);
  request->pngName = layout;
  if (callBack_) callBack_(std::string(notification), request);
}

void showResultText(std::string_view text) {
  if (!text.empty()) DisplayHelper::showInfoTxt(text);
}

}  // namespace kesra::activitymod
