/*
 * Puts the activity module together: it registers the proxy, adds a new panel to the container in
 * the note's body and registers a mediator for that panel.
 */
#include "modules/qelactivity/controller/QelActivityCommand.h"

#include "modules/qelactivity/model/business/QelActivityProxy.h"
#include "modules/qelactivity/view/component/QelActivityPanel.h"
#include "modules/qelactivity/view/mediators/QelActivityMediator.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::qelactivity {

void QelActivityCommand::execute(const rt::Notification& note) {
  // Registered first, so that the record already exists when the mediator is made.
  rt::facade().registerProxy(rt::make<QelActivityProxy>());
  const auto panel = rt::make<QelActivityPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerMediator(rt::make<QelActivityMediator>(panel));
}

}  // namespace kesra::qelactivity
