/*
 * Sets up the gold draw by putting a new panel into the container from the notification's body,
 * then registering the proxy and a mediator that works on that same panel.
 */
#include "modules/activitygold/contriller/ActivityGoldCommand.h"

#include "modules/activitygold/view/ActivityGoldMediator.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::activitygold {

void ActivityGoldCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<ActivityGoldPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<ActivityGoldProxy>());
  rt::facade().registerMediator(rt::make<ActivityGoldMediator>(panel));
}

}  // namespace kesra::activitygold
