/*
 * Sets up the quiz when its start notification runs: the new panel goes into the container carried
 * in the note's body, and the same panel becomes the mediator's view, through which it later
 * reaches the window.
 */
#include "modules/answeronline/controller/AnswerOnlineCommand.h"

#include "modules/answeronline/model/AnswerOnlineProxy.h"
#include "modules/answeronline/view/AnswerOnlineMediator.h"
#include "modules/answeronline/view/AnswerOnlinePanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::answeronline {

void AnswerOnlineCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<AnswerOnlinePanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<AnswerOnlineProxy>());
  rt::facade().registerMediator(rt::make<AnswerOnlineMediator>(panel));
}

}  // namespace kesra::answeronline
