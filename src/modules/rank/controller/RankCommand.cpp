/*
 * Adds a new ranking panel to the container in the notification's body, then registers the proxy
 * and, last, the mediator built around that same panel.
 */
#include "modules/rank/controller/RankCommand.h"

#include "modules/rank/model/RankProxy.h"
#include "modules/rank/view/RankMediator.h"
#include "modules/rank/view/RankPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::rank {

void RankCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<RankPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<RankProxy>());
  rt::facade().registerMediator(rt::make<RankMediator>(panel));
}

}  // namespace kesra::rank
