/*
 * One command class answers the three notifications and branches on the note's name. Starting the
 * module puts the panel in the container, then registers the remaining commands, the proxy and the
 * mediator; ending it takes off only the registrations.
 */
#include "ui/tips/TipsCommand.h"

#include "runtime/mvc/Facade.h"
#include "ui/tips/BagTipsPanel.h"
#include "ui/tips/TipsMediator.h"
#include "ui/tips/TipsProxy.h"

namespace kesra {

void TipsCommand::execute(const rt::Notification& note) {
  rt::Facade& facade = rt::facade();
  if (note.name == TIPS_INIT_CMD) {
    const auto panel = rt::make<BagTipsPanel>();
    note.body.cast<rt::Container>()->addChild(panel);
    facade.registerCommand<TipsCommand>(TIPS_DEL_CMD);
    facade.registerCommand<TipsCommand>(TIPS_LOAD_FILES);
    facade.registerProxy(rt::make<TipsProxy>());
    facade.registerMediator(rt::make<TipsMediator>(panel));
  } else if (note.name == TIPS_DEL_CMD) {
    facade.removeProxy(TipsProxy::NAME);
    facade.removeMediator(TipsMediator::NAME);
    // The init command goes too, so it must be registered again before another start.
    for (const char* name : {TIPS_INIT_CMD, TIPS_DEL_CMD, TIPS_LOAD_FILES}) facade.removeCommand(name);
  } else if (note.name == TIPS_LOAD_FILES) {
    facade.retrieveProxy<TipsProxy>()->loadFiles(note.body);
  }
}

}  // namespace kesra
