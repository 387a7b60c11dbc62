/*
 * Builds a new hunt panel, adds it to the container carried as the notification's body, then
 * registers a mediator made for that same panel.
 */
#include "modules/explore/controller/ExploreCommand.h"

#include "modules/explore/view/ExploreMediator.h"
#include "modules/explore/view/ExplorePanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::explore {

void ExploreCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<ExplorePanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerMediator(rt::make<ExploreMediator>(panel));
}

}  // namespace kesra::explore
