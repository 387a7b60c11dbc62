/*
 * Sends the request for the activity list when the window says it has its widgets. Asking at this
 * point means that the reply finds a built window to draw into; the request carries no values set
 * here.
 */
#include "modules/qelactivity/view/mediators/eventlistener/OnLoadAndInitOKQelActivityWndEventListener.h"

#include "mdata/message/MessageVO10150.h"
#include "modules/qelactivity/view/component/QelActivityPanel.h"
#include "modules/qelactivity/view/events/QelActivityEvent.h"
#include "runtime/mvc/Facade.h"

namespace kesra::qelactivity {

OnLoadAndInitOKQelActivityWndEventListener::OnLoadAndInitOKQelActivityWndEventListener(
    const rt::Ref<QelActivityPanel>& panel)
    : BasicEventListener(panel, QelActivityEvent::EVENT_LOAD_AND_INIT_WND_OK) {}

void OnLoadAndInitOKQelActivityWndEventListener::handle(rt::Event&) {
  rt::sendNotification(ACTIVITY_SEND_MESSAGE, rt::make<MessageVO10150>());
}

}  // namespace kesra::qelactivity
