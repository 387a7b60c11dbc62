/*
 * Puts a new panel into the container that the notification carries, then registers the proxy and,
 * last, a mediator built with that same panel, so that both sides work on one view.
 */
#include "modules/treasure/controller/TreasureCommand.h"

#include "modules/treasure/model/TreasureProxy.h"
#include "modules/treasure/view/TreasureMediator.h"
#include "modules/treasure/view/TreasurePanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"
#include "runtime/mvc/Notification.h"

namespace kesra::treasure {

void TreasureCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<TreasurePanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<TreasureProxy>());
  rt::facade().registerMediator(rt::make<TreasureMediator>(panel));
}

}  // namespace kesra::treasure
