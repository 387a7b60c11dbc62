/*
 * Runs the life of the formation module from one command class, told apart by the notification's
 * name. The start adds the panel to the given container and registers the other two commands, the
 * proxy and the mediator; DEL removes these again, and LOAD_FILES hands its body to the proxy.
 */
#include "modules/lineup/controller/LineupCommand.h"

#include "modules/lineup/model/LineupNote.h"
#include "modules/lineup/model/LineupProxy.h"
#include "modules/lineup/view/LineupMediator.h"
#include "modules/lineup/view/LineupPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::lineup {

void LineupCommand::execute(const rt::Notification& note) {
  if (note.name == LineupNote::DEL) {
    rt::facade().removeProxy(LineupProxy::NAME);
    rt::facade().removeMediator(LineupMediator::NAME);
    // INIT goes too, so it has to be registered again before the module can restart.
    for (const auto name : {LineupNote::DEL, LineupNote::INIT, LineupNote::LOAD_FILES}) {
      rt::facade().removeCommand(name);
    }
    return;
  }
  if (note.name == LineupNote::LOAD_FILES) return LineupProxy::loadFiles(note.body);
  const auto panel = rt::make<LineupPanel>();
  // A start note must carry the container as its body.
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerCommand<LineupCommand>(LineupNote::DEL);
  rt::facade().registerCommand<LineupCommand>(LineupNote::LOAD_FILES);
  rt::facade().registerProxy(rt::make<LineupProxy>());
  rt::facade().registerMediator(rt::make<LineupMediator>(LineupMediator::NAME, panel));
}

}  // namespace kesra::lineup
