/*
 * Connects the wheel's panel to the rest of the client. Notification objects handle opening,
 * closing and the two server replies, while event listeners handle the clicks and events that
 * bubble up to the panel.
 */
#include "modules/turnplate/view/mediators/TurnPlateMediator.h"

#include "modules/turnplate/view/component/TurnPlatePanel.h"
#include "modules/turnplate/view/mediators/eventlistener/TurnPlateEventListeners.h"
#include "modules/turnplate/view/mediators/notifications/TurnPlateNotifications.h"

namespace kesra::turnplate {

TurnPlateMediator::TurnPlateMediator(const rt::Ref<TurnPlatePanel>& panel)
    : BasicMediator(NAME, panel, Dispatch::BodyAndType) {
  registerNotification(rt::make<OpenTurnPlateWndNotification>());
  registerNotification(rt::make<CloseTurnPlateWndNotification>());
  registerNotification(rt::make<OnRecieve20297TurnPlateListNotification>());
  registerNotification(rt::make<OnRecieve20298TurnPlateResultNotification>());
  // The listeners get the panel, not a window, because each opening builds a new window.
  watch(rt::make<TurnPlateOnMouseClickEventListener>(panel));
  watch(rt::make<TurnPlateOnLoadAndInitOKEventListener>(panel));
  watch(rt::make<TurnPlateOnPlateRunningEndEventListener>(panel));
  watch(rt::make<TurnPlateOnTimeOutEventListener>(panel));
}

}  // namespace kesra::turnplate
