/*
 * Serves two kinds of note with one command: a SERVER_QUEST note passes its request to the
 * registered proxy, and another name builds the window panel, its mediator and the proxy.
 */
#include "modules/task/controller/TaskCommand.h"

#include "mdata/MessageVO.h"
#include "modules/task/model/TaskNote.h"
#include "modules/task/model/TaskProxy.h"
#include "modules/task/view/TaskMediator.h"
#include "modules/task/view/TaskPannel.h"
#include "runtime/mvc/Facade.h"

namespace kesra::task {

void TaskCommand::execute(const rt::Notification& note) {
  rt::Facade& facade = rt::facade();
  if (note.name == TaskNote::SERVER_QUEST) {
    return facade.retrieveProxy<TaskProxy>()->sendSocketData(note.body.cast<MessageVO>());
  }
  const auto panel = rt::make<TaskPannel>();
  note.body.cast<rt::Container>()->addChild(panel);
  facade.registerMediator(rt::make<TaskMediator>(TaskMediator::NAME, panel));
  // From here on requests come back to this class and take the branch above.
  facade.registerCommand<TaskCommand>(TaskNote::SERVER_QUEST);
  facade.registerProxy(rt::make<TaskProxy>());
}

}  // namespace kesra::task
