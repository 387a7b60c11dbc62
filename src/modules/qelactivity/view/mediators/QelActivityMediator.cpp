/*
 * Wires the activity list's panel to its handlers. Notifications from the rest of the program open
 * or close the window and deliver the two replies; the two listeners take the events that come up
 * from the window to the panel.
 */
#include "modules/qelactivity/view/mediators/QelActivityMediator.h"

#include "modules/qelactivity/view/component/QelActivityPanel.h"
#include "modules/qelactivity/view/mediators/eventlistener/OnLoadAndInitOKQelActivityWndEventListener.h"
#include "modules/qelactivity/view/mediators/eventlistener/OnMouseClickQelActivityWndEventListener.h"
#include "modules/qelactivity/view/mediators/notifications/QelActivityNotifications.h"

namespace kesra::qelactivity {

QelActivityMediator::QelActivityMediator(const rt::Ref<QelActivityPanel>& panel)
    : BasicMediator(NAME, panel, Dispatch::BodyAndType) {
  registerNotification(rt::make<OpenQelActivityWndNotification>());
  registerNotification(rt::make<CloseQelActivityWndNotification>());
  registerNotification(rt::make<OnRecieveMsg20150QelActivityNotification>());
  registerNotification(rt::make<OnRecieveMsg20151QelActivityNotification>());
  // Both listeners are given the panel rather than the window, which is opened and destroyed while
  // the mediator stays.
  watch(rt::make<OnLoadAndInitOKQelActivityWndEventListener>(panel));
  watch(rt::make<OnMouseClickQelActivityWndEventListener>(panel));
}

}  // namespace kesra::qelactivity
