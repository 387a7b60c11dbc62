/*
 * Runs the feast module's life through one command class that answers three notifications. A load
 * request goes on to the proxy, a delete request undoes the registrations, and any other name is
 * taken as the start.
 */
#include "modules/eatsomething/controller/EatCommand.h"

#include "modules/eatsomething/model/EatProxy.h"
#include "modules/eatsomething/view/EatMediator.h"
#include "modules/eatsomething/view/EatPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::eatsomething {

void EatCommand::execute(const rt::Notification& note) {
  auto& facade = rt::facade();
  if (note.name == EAT_LOAD_FILES) {
    if (const auto proxy = facade.retrieveProxy<EatProxy>()) proxy->loadFiles(note.body);
    return;
  }
  if (note.name == EAT_DEL_MODULE) {
    // The start name goes too, so a later start notification finds no command until one is
    // registered again.
    for (const char* name : {EAT_DEL_MODULE, EAT_INIT_MODULE, EAT_LOAD_FILES}) facade.removeCommand(name);
    facade.removeMediator(EatMediator::NAME);
    facade.removeProxy(EatProxy::NAME);
    return;
  }
  // The start body must hold the container that takes the panel.
  const auto panel = rt::make<EatPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  facade.registerCommand<EatCommand>(EAT_LOAD_FILES);
  facade.registerCommand<EatCommand>(EAT_DEL_MODULE);
  facade.registerProxy(rt::make<EatProxy>());
  facade.registerMediator(rt::make<EatMediator>(EatMediator::NAME, panel));
}

}  // namespace kesra::eatsomething
