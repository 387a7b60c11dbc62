/*
 * Puts a new fishing panel into the container from the notification's body, then registers the
 * proxy and the mediator, which is given that same panel to work on.
 */
#include "modules/fishing/controller/FishingCommand.h"

#include "modules/fishing/model/FishingProxy.h"
#include "modules/fishing/view/FishingMediator.h"
#include "modules/fishing/view/FishingPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::fishing {

void FishingCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<FishingPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<FishingProxy>());
  rt::facade().registerMediator(rt::make<FishingMediator>(FishingMediator::NAME, panel));
}

}  // namespace kesra::fishing
