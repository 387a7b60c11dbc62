/*
 * Puts a new arena panel into the container carried in the note's body, which must therefore hold
 * an rt::Container, then registers the proxy and a mediator that works on the same panel.
 */
#include "modules/arena/controller/Arenacommand.h"

#include "modules/arena/model/ArenaProxy.h"
#include "modules/arena/view/ArenaMediators.h"
#include "modules/arena/view/ArenaPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::arena {

void Arenacommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<ArenaPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<ArenaProxy>());
  rt::facade().registerMediator(rt::make<ArenaMediators>(ArenaMediators::NAME, panel));
}

}  // namespace kesra::arena
