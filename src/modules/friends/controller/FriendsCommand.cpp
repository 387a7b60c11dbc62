/*
 * Builds the friends window and registers the proxy and the mediator that serve it.
 */
#include "modules/friends/controller/FriendsCommand.h"

#include "modules/friends/model/FriendsProxy.h"
#include "modules/friends/view/FriendsMediator.h"
#include "modules/friends/view/FriendsWin.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::friends {

void FriendsCommand::execute(const rt::Notification& note) {
  const auto window = rt::make<FriendsWin>();
  // The window needs its parent before the mediator is built, whose constructor keeps that parent
  // as home_.
  note.body.cast<rt::Container>()->addChild(window);
  rt::facade().registerProxy(rt::make<FriendsProxy>());
  rt::facade().registerMediator(rt::make<FriendsMediator>(FriendsMediator::NAME, window));
}

}  // namespace kesra::friends
