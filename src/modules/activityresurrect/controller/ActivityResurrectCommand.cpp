/*
 * Sets up the blessing event when its start note arrives: the panel joins the container in the
 * note's body, then the proxy and a mediator that works on that panel are registered.
 */
#include "modules/activityresurrect/controller/ActivityResurrectCommand.h"

#include "modules/activityresurrect/view/ActivityResurrectMediator.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::activityresurrect {

void ActivityResurrectCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<ActivityResurrectPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<ActivityResurrectProxy>());
  rt::facade().registerMediator(rt::make<ActivityResurrectMediator>(panel));
}

}  // namespace kesra::activityresurrect
