/*
 * Registers the proxy and the mediator that runs fights, and hands that mediator the fight layer.
 * The registered proxy marks the work as done, so a second call leaves the first pair untouched.
 */
#include "modules/fight/controller/FightCommand.h"

#include "engine/display/Sprite.h"
#include "modules/fight/controller/FightMsgAndCompMediator.h"
#include "modules/fight/model/FightMsgAndDataProxy.h"
#include "runtime/mvc/Facade.h"

namespace kesra::fight {

void FightCommand::execute(const rt::Notification& note) {
  if (rt::facade().hasProxy(FightMsgAndDataProxy::NAME)) return;
  const auto proxy = rt::make<FightMsgAndDataProxy>();
  rt::facade().registerProxy(proxy);
  rt::facade().registerMediator(rt::make<FightMsgAndCompMediator>(note.body.cast<Sprite>(), proxy));
}

}  // namespace kesra::fight
