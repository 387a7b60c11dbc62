/*
 * Serves three notifications with one class, told apart by name. The first sets up the module by
 * registering this class for the other two, then the proxy and the mediator; the other two work
 * through that proxy, so the first must come before them.
 */
#include "data/model/connect/DataAndResCommand.h"

#include "data/model/ModelNote.h"
#include "data/model/connect/DataAndResMediator.h"
#include "data/model/connect/DataAndResProxy.h"
#include "runtime/mvc/Facade.h"

namespace kesra {

void DataAndResCommand::execute(const rt::Notification& notification) {
  rt::Facade& facade = rt::facade();
  if (notification.name == ModelNote::DATA_RES_INIT) {
    facade.registerCommand<DataAndResCommand>(ModelNote::DATA_TRANSFER);
    facade.registerCommand<DataAndResCommand>(ModelNote::LOAD_RES_DATA);
    facade.registerProxy(rt::make<DataAndResProxy>());
    // The mediator's constructor subscribes to the handshake pushes.
    facade.registerMediator(rt::make<DataAndResMediator>());
  } else if (notification.name == ModelNote::DATA_TRANSFER) {
    facade.retrieveProxy<DataAndResProxy>()->sedData(notification.body.cast<MessageVO>());
  } else if (notification.name == ModelNote::LOAD_RES_DATA) {
    facade.retrieveProxy<DataAndResProxy>()->loadRes(notification.body);
  }
}

}  // namespace kesra
