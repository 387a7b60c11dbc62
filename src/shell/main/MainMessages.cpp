/*
 * Asks the server for the account and has ResMediator hide the loading bar, with an optional
 * status text for the time until the answer comes.
 */
#include "shell/main/MainMessages.h"

#include "res/loading/ResMediator.h"
#include "res/request/ActionVO.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::main {

void requestAccount(const std::string& status) {
  wire::send(kAccountRequest);
  if (!status.empty()) DisplayHelper::showStatusInfo(true, status);
  const auto hideBar = rt::make<ActionVO>(ActionVO::kHide);
  hideBar->isInGroup = true;
  hideBar->isShowBg = true;
  rt::sendNotification(ResMediator::TOGGLE_LOADING, hideBar);
}

}  // namespace kesra::main
