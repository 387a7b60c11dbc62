/*
 * Puts a new window into the container that the notification carries, which must be an
 * rt::Container, and then registers an empty proxy and the mediator that drives the window.
 */
#include "modules/activitymali/contriller/ActivityMaliCommand.h"

#include "modules/activitymali/view/ActivityMaliMediator.h"
#include "modules/activitymali/view/ActivityMaliWin.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::activitymali {

void ActivityMaliCommand::execute(const rt::Notification& note) {
  const auto window = rt::make<ActivityMaliWin>();
  note.body.cast<rt::Container>()->addChild(window);
  rt::facade().registerProxy(rt::make<ActivityMaliProxy>());
  rt::facade().registerMediator(rt::make<ActivityMaliMediator>(window));
}

}  // namespace kesra::activitymali
