/*
 * Registers a new PartneInheritProxy, then a mediator that shares it and works on the container in
 * the notification's body, so that body must hold an rt::Container.
 */
#include "modules/inherit/controller/PartnerInheritInitCommand.h"

#include "modules/inherit/model/PartneInheritProxy.h"
#include "modules/inherit/view/PartnerInheritMediator.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::inherit {

void PartnerInheritInitCommand::execute(const rt::Notification& note) {
  const auto proxy = rt::make<PartneInheritProxy>();
  rt::facade().registerProxy(proxy);
  rt::facade().registerMediator(rt::make<PartnerInheritMediator>(note.body.cast<rt::Container>(), proxy));
}

}  // namespace kesra::inherit
