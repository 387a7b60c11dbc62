/*
 * Builds the window hidden and puts a mediator in charge of it, or unregisters that mediator and
 * both command names.
 */
#include "modules/log/controller/LogCommand.h"

#include "modules/log/view/LogMediator.h"
#include "modules/log/view/LogWin.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::log {

// Without the delete name, the body has to hold the container that takes the window.
void LogCommand::execute(const rt::Notification& note) {
  if (note.name == LOG_DEL_CMD) {
    rt::facade().removeMediator(LogMediator::NAME);
    rt::facade().removeCommand(NAME);
    rt::facade().removeCommand(LOG_DEL_CMD);
    return;
  }
  const auto window = rt::make<LogWin>();
  note.body.cast<rt::Container>()->addChild(window);
  window->setVisible(false);
  rt::facade().registerCommand<LogCommand>(LOG_DEL_CMD);
  rt::facade().registerMediator(rt::make<LogMediator>(window));
}

}  // namespace kesra::log
