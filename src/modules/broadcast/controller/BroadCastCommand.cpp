/*
 * Puts the broadcast bar's panel on the layer that the note carries, then registers the proxy and,
 * with that same panel, the mediator that feeds it.
 */
#include "modules/broadcast/controller/BroadCastCommand.h"

#include "data/model/ClientConfigVO.h"
#include "modules/broadcast/model/BroadCastProxy.h"
#include "modules/broadcast/view/BroadCastMediator.h"
#include "modules/broadcast/view/BroadCastPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::broadcast {

void BroadCastCommand::execute(const rt::Notification& note) {
  // A configuration that names no platform has no bar.
  if (clientConfig()->platform == 0) return;
  const auto panel = rt::make<BroadCastPanel>();
  // The cast needs a container as the body; nothing here handles another kind.
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<BroadCastProxy>());
  rt::facade().registerMediator(rt::make<BroadCastMediator>(panel));
}

}  // namespace kesra::broadcast
