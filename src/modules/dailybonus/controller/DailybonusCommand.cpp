/*
 * Handles the module's start and its later traffic in one command: the start puts the panel on the
 * screen and registers the proxy, the mediator and this same command for DATA and RES, whose
 * bodies then go to the proxy.
 */
#include "modules/dailybonus/controller/DailybonusCommand.h"

#include "modules/dailybonus/model/DailybonusProxy.h"
#include "modules/dailybonus/view/DailyBonusPannel.h"
#include "modules/dailybonus/view/DailybonusMediator.h"
#include "runtime/display/Container.h"

namespace kesra::dailybonus {

void DailybonusCommand::execute(const rt::Notification& note) {
  rt::Facade& facade = rt::facade();
  if (note.name == DATA) return facade.retrieveProxy<DailybonusProxy>()->sendToServer(note.body);
  if (note.name == RES) return facade.retrieveProxy<DailybonusProxy>()->sendRes(note.body);
  // Any other name counts as the start.
  const auto panel = rt::make<DailyBonusPannel>();
  note.body.cast<rt::Container>()->addChild(panel);
  facade.registerCommand<DailybonusCommand>(DATA);
  facade.registerCommand<DailybonusCommand>(RES);
  facade.registerProxy(rt::make<DailybonusProxy>());
  facade.registerMediator(rt::make<DailybonusMediator>(DailybonusMediator::NAME, panel));
}

}  // namespace kesra::dailybonus
