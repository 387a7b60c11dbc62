/*
 * Sets the player menu up in one pass: the window is made and added to the container in the
 * notification's body, then the proxy and a mediator holding that window are registered.
 */
#include "modules/interaction/controller/InteractionCommand.h"

#include "modules/interaction/model/InteractionProxy.h"
#include "modules/interaction/view/InteractionMediator.h"
#include "modules/interaction/view/InteractionWin.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::interaction {

void InteractionCommand::execute(const rt::Notification& note) {
  const auto window = rt::make<InteractionWin>();
  note.body.cast<rt::Container>()->addChild(window);
  rt::facade().registerProxy(rt::make<InteractionProxy>());
  rt::facade().registerMediator(rt::make<InteractionMediator>(window));
}

}  // namespace kesra::interaction
