/*
 * Puts a new option panel into the container carried as the notification's body, initializes it,
 * and then registers the mediator that connects it to notifications and clicks.
 */
#include "modules/option/controller/OptionCommand.h"

#include "modules/option/view/OptionMediator.h"
#include "modules/option/view/OptionPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::option {

void OptionCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<OptionPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  panel->initialize({});
  rt::facade().registerMediator(rt::make<OptionMediator>(panel));
}

}  // namespace kesra::option
