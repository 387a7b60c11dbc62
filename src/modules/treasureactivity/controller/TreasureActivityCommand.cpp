/*
 * Adds a new panel to the container carried in the notification's body, then registers a mediator
 * over that same panel, which answers the event's notifications from then on.
 */
#include "modules/treasureactivity/controller/TreasureActivityCommand.h"

#include "modules/treasureactivity/view/TreasureActivityMediator.h"
#include "modules/treasureactivity/view/TreasureActivityPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::treasureactivity {

void TreasureActivityCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<TreasureActivityPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerMediator(rt::make<TreasureActivityMediator>(panel));
}

}  // namespace kesra::treasureactivity
