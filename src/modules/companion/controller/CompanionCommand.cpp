/*
 * One command class serves three notifications and tells them apart by name. Any name but delete
 * and load files counts as the start, which builds the panel, proxy and mediator and registers the
 * other two commands. Delete undoes this.
 */
#include "modules/companion/controller/CompanionCommand.h"

#include "modules/companion/model/CompanionNote.h"
#include "modules/companion/model/CompanionProxy.h"
#include "modules/companion/view/CompanionMediator.h"
#include "modules/companion/view/CompanionPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::companion {

void CompanionCommand::execute(const rt::Notification& note) {
  if (note.name == CompanionNote::COMPANION_DEL_CMD) {
    rt::facade().removeProxy(CompanionProxy::NAME);
    rt::facade().removeMediator(CompanionMediator::NAME);
    // The init command goes too, so it has to be registered again before the roster can be started
    // anew.
    for (const auto name :
         {CompanionNote::COMPANION_INIT_CMD, CompanionNote::COMPANION_DEL_CMD, CompanionNote::COMPANION_LOAD_FILES}) {
      rt::facade().removeCommand(name);
    }
    return;
  }
  // Loading is a static call and uses no registered proxy.
  if (note.name == CompanionNote::COMPANION_LOAD_FILES) return CompanionProxy::loadFiles(note.body);
  const auto panel = rt::make<CompanionPanel>();
  // The start needs a container as its body.
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerCommand<CompanionCommand>(CompanionNote::COMPANION_DEL_CMD);
  rt::facade().registerCommand<CompanionCommand>(CompanionNote::COMPANION_LOAD_FILES);
  rt::facade().registerProxy(rt::make<CompanionProxy>());
  rt::facade().registerMediator(rt::make<CompanionMediator>(CompanionMediator::NAME, panel));
}

}  // namespace kesra::companion
