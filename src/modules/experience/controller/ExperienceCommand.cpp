/*
 * Starts the training module: the panel goes into the container given as the notification's body,
 * then the proxy and a mediator holding that same panel are registered with the facade.
 */
#include "modules/experience/controller/ExperienceCommand.h"

#include "modules/experience/model/ExperienceProxy.h"
#include "modules/experience/view/ExperienceMediator.h"
#include "modules/experience/view/ExperiencePanel.h"
#include "runtime/mvc/Facade.h"

namespace kesra::experience {

void ExperienceCommand::execute(const rt::Notification& note) {
  const auto panel = rt::make<ExperiencePanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerProxy(rt::make<ExperienceProxy>());
  rt::facade().registerMediator(rt::make<ExperienceMediator>(panel));
}

}  // namespace kesra::experience
