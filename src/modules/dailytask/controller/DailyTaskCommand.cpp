/*
 * Starts the daily task module on its init note and from then on relays that module's outgoing
 * traffic. Starting puts one new panel into the container from the note's body, then registers
 * this same command for the send and load notes, the mediator for that panel, and the proxy. Later
 * send and load notes skip all of that and go straight to the proxy.
 */
#include "modules/dailytask/controller/DailyTaskCommand.h"

#include "modules/dailytask/model/DailyTaskProxy.h"
#include "modules/dailytask/view/DailyTaskMediator.h"
#include "modules/dailytask/view/DailyTaskPannel.h"
#include "runtime/display/Container.h"
#include "ui/utils/ErrorUtils.h"

namespace kesra::dailytask {

void DailyTaskCommand::execute(const rt::Notification& note) {
  rt::Facade& facade = rt::facade();
  if (note.name == DAILYTASK_DATA_SEND) return facade.retrieveProxy<DailyTaskProxy>()->sendtoServer(note.body);
  if (note.name == DAILYTASK_RES_LOAD) return facade.retrieveProxy<DailyTaskProxy>()->loadRes(note.body);
  // The send and load notes have returned by now, so a name other than the init one is an error.
  if (note.name != DAILYTASK_INIT_CMD) ErrorUtils::checkDailyTaskError();
  const auto container = note.body.as<rt::Container>();
  if (!container) ErrorUtils::checkDailyTaskError();
  const auto panel = rt::make<DailyTaskPannel>();
  container->addChild(panel);
  facade.registerCommand<DailyTaskCommand>(DAILYTASK_DATA_SEND);
  facade.registerCommand<DailyTaskCommand>(DAILYTASK_RES_LOAD);
  facade.registerMediator(rt::make<DailyTaskMediator>(DailyTaskMediator::NAME, panel));
  facade.registerProxy(rt::make<DailyTaskProxy>());
}

}  // namespace kesra::dailytask
