/*
 * Starts the capture game: puts its panel into the container given as the body, then registers its
 * proxy and a mediator that works on the panel's robWin, not the panel.
 */
#include "modules/rob/controller/RobCommand.h"

#include "modules/rob/model/RobProxy.h"
#include "modules/rob/view/RobMediator.h"
#include "modules/rob/view/RobPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::rob {

void RobCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<RobPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<RobProxy>());
  rt::facade().registerMediator(rt::make<RobMediator>(RobMediator::NAME, panel->robWin()));
}

}  // namespace kesra::rob
