/*
 * Builds the login panel, adds it to the container from the notification's body, and registers the
 * mediator that drives it.
 */
#include "shell/applogin/AIRLoginCommand.h"

#include "runtime/mvc/Facade.h"
#include "shell/applogin/AIRLoginMediator.h"
#include "shell/applogin/AIRLoginPanel.h"

namespace kesra::applogin {

void AIRLoginCommand::execute(const rt::Notification& notification) {
  const auto panel = rt::make<AIRLoginPanel>();
  notification.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerMediator(rt::make<AIRLoginMediator>(panel));
}

}  // namespace kesra::applogin
