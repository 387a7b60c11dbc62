/*
 * Puts a new panel into the container that the notification carries as its body, then registers
 * the proxy and a mediator that is handed this same panel.
 */
#include "modules/timedevent/controller/ActivityCommand.h"

#include "modules/timedevent/model/ActivityProxy.h"
#include "modules/timedevent/view/ActivityMediator.h"
#include "modules/timedevent/view/ActivityPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::timedevent {

void ActivityCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<ActivityPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<ActivityProxy>());
  rt::facade().registerMediator(rt::make<ActivityMediator>(panel));
}

}  // namespace kesra::timedevent
