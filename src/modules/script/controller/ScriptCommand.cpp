/*
 * Creates the script panel, adds it to the container given as the body and registers its mediator;
 * each execution builds a new panel.
 */
#include "modules/script/controller/ScriptCommand.h"

#include "modules/script/view/ScriptMediator.h"
#include "modules/script/view/ScriptPanel.h"
#include "runtime/mvc/Facade.h"

namespace kesra::script {

void ScriptCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<ScriptPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerMediator(rt::make<ScriptMediator>(panel));
}

}  // namespace kesra::script
