/*
 * Creates the partner store's proxy and registers it ahead of the mediator, which takes that same
 * proxy and the container carried in the notification's body.
 */
#include "modules/partnerskill/controller/PartnerSkillInitCommand.h"

#include "modules/partnerskill/model/PartnerSkillProxy.h"
#include "modules/partnerskill/view/PartnerSkillMediator.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::partnerskill {

void PartnerSkillInitCommand::execute(const rt::Notification& note) {
  const auto proxy = rt::make<PartnerSkillProxy>();
  rt::facade().registerProxy(proxy);
  rt::facade().registerMediator(rt::make<PartnerSkillMediator>(note.body.cast<rt::Container>(), proxy));
}

}  // namespace kesra::partnerskill
