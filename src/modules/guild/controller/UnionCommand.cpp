/*
 * Makes one panel, adds it to the container that the notification carries as its body, and
 * registers the proxy and two mediators. The panel comes first because both mediators take it as
 * their view.
 */
#include "modules/guild/controller/UnionCommand.h"

#include "modules/guild/model/UnionProxy.h"
#include "modules/guild/view/UnionBattleMediator.h"
#include "modules/guild/view/UnionMediator.h"
#include "modules/guild/view/UnionPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::guild {

void UnionCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<UnionPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<UnionProxy>());
  rt::facade().registerMediator(rt::make<UnionMediator>(UnionMediator::NAME, panel));
  rt::facade().registerMediator(rt::make<UnionBattleMediator>(panel));
}

}  // namespace kesra::guild
