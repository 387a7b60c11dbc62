/*
 * Carries traffic between the activity windows and the rest of the client. A show note picks a
 * window and opens it; a parsed reply is wrapped in an action, delivered to one window and, for
 * some messages, sent on to other listeners. Requests pass through ActivitySendNotification on
 * their way out, and the claims it notes in ActivityClaims are settled when the reply comes back
 * through ActivityMessageNotification.
 */
#include "modules/activitymod/view/mediators/notifications/ActivityNotifications.h"

#include "data/model/activity/ActivityMessages.h"
#include "modules/activitymod/model/ActivityClaims.h"
#include "modules/activitymod/model/ActivityModNote.h"
#include "modules/activitymod/view/ActivityModPanel.h"
#include "modules/activitymod/view/components/ActivityWin.h"
#include "world/screen/BtnStateVO.h"

namespace kesra::activitymod {
ActivityModPanelShowNotification::ActivityModPanelShowNotification() : BasicNotification(ActivityNote::SHOW_PANEL) {}

void ActivityModPanelShowNotification::execute(const rt::Ref<BasicVO>& record) {
  std::string name;
  if (!record || record.as<BtnStateVO>()) {
    name = WinName::EXCITING;
  } else if (const auto action = record.as<activity::ActionVO>()) {
    name = action->winName;
  } else {
    // A body of any other type opens nothing, rather than falling back to the exciting activities.
    return;
  }
  if (const auto window = panel<ActivityModPanel>()->window(name)) window->showOn(record);
}

ActivityMessageNotification::ActivityMessageNotification() : BasicNotification(ActivityModNote::MESSAGE) {}

void ActivityMessageNotification::execute(const rt::Ref<BasicVO>& record) {
  const auto message = record.as<MessageVO>();
  if (!message) return;
  // The `this->` is needed: inside its own initializer the bare name would mean the new local
  // variable and not the method.
  const auto panel = this->panel<ActivityModPanel>();
  const auto action = rt::make<activity::ActionVO>();
  action->messageVO = message;
  switch (message->messageID) {
    case MessageVO20150::kId:
      action->actionType = ActionType::kList;
      // A list or a claim reply names no window, so it goes to the first one showing in
      // ROUTING_ORDER. With none showing the name stays empty and the delivery below is skipped,
      // while the claims are still settled.
      action->winName = panel->firstShowing(WinName::ROUTING_ORDER);
      break;
    case MessageVO20151::kId:
      action->actionType = ActionType::kClaim;
      action->winName = panel->firstShowing(WinName::ROUTING_ORDER);
      break;
    case MessageVO20157::kId:
      action->actionType = ActionType::kGiftPacks;
      action->winName = WinName::SPREE;
      break;
    case MessageVO20152::kId:
      action->actionType = ActionType::kGiftCode;
      action->winName = WinName::SPREE;
      break;
    case MessageVO30246::kId:
      action->actionType = ActionType::kStatesChanged;
      action->winName = WinName::EXCITING;
      break;
    default:
      return;
  }
  const auto claims = ActivityClaims::getInstance();
  // The claims are compared with a new list before any window sees that list.
  if (const auto list = message.as<MessageVO20150>()) claims->forgetSettled(*list);
  if (!action->winName.empty()) panel->deliver(action);
  if (const auto claim = message.as<MessageVO20151>();
      claim && claims->settle(*claim) == ClaimOwner::kActivityWindows) {
    BonusResult::showBonusRtips(claim->bonusResultList);
  }
  // Only the gift-pack window asks for codes.
  if (const auto code = message.as<MessageVO20152>(); code && code->result == 0) {
    BonusResult::showBonusRtips(code->bonusResultList);
  }

  // The wider notes go out last, after the window has its action and the rewards are applied. The
  // gift code reply and the change of states are not passed on.
  if (message->messageID == MessageVO20150::kId) rt::sendNotification(MessageVO20150::NOTE, message);
  if (message->messageID == MessageVO20151::kId) rt::sendNotification(MessageVO20151::NOTE, message);
  if (message->messageID == MessageVO20157::kId) rt::sendNotification(MessageVO20157::NOTE, message);
}

ActivityActionNotification::ActivityActionNotification() : BasicNotification(ActivityModNote::ACTION) {}

// Translates a window's action type into a note without a body. Types not listed here are dropped.
void ActivityActionNotification::execute(const rt::Ref<BasicVO>& record) {
  const auto action = record.as<activity::ActionVO>();
  if (!action) return;
  switch (action->actionType) {
    case ActionType::kUpTitle:
      return rt::sendNotification(ActivityModNote::UP_TITLE);
    case ActionType::kClosed:
      return rt::sendNotification(ActivityNote::CLOSED);
    case ActionType::kVipAward:
      return rt::sendNotification(ActivityModNote::GET_VIP_AWARD);
    default:
      return;
  }
}

ActivitySendNotification::ActivitySendNotification() : SendMessageNotification(ACTIVITY_SEND_MESSAGE) {}

void ActivitySendNotification::execute(const rt::Ref<BasicVO>& record) {
  if (const auto claim = record.as<MessageVO10151>(); claim && claim->activityId == ActivityDataVO::kMobileGift) {
    // The claim is noted before it is sent, so its owner is known when the reply arrives and the
    // reward is applied there. Other requests go straight through.
    ActivityClaims::getInstance()->sent(claim->activityId, ClaimOwner::kActivityWindows);
  }
  SendMessageNotification::execute(record);
}

}  // namespace kesra::activitymod
