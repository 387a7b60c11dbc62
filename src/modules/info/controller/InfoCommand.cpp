/*
 * Builds the info module on its first note and from then on passes its requests to InfoProxy.
 */
#include "modules/info/controller/InfoCommand.h"

#include "modules/info/model/InfoNote.h"
#include "modules/info/model/InfoProxy.h"
#include "modules/info/view/InfoMediator.h"
#include "modules/info/view/InfoPannel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::info {

void InfoCommand::execute(const rt::Notification& note) {
  // Any name but these two falls through to the setup, whose note must carry the container for the
  // panel as its body.
  if (note.name == InfoNote::SEND_DATA_SERVER) return InfoProxy::sendDataToServer(note.body);
  if (note.name == InfoNote::LOAD_FILE_RES) return InfoProxy::loadFileRes(note.body);
  const auto panel = rt::make<InfoPannel>();
  note.body.cast<rt::Container>()->addChild(panel);
  // The command registers itself for both requests, which later runs answer above.
  rt::facade().registerCommand<InfoCommand>(InfoNote::SEND_DATA_SERVER);
  rt::facade().registerCommand<InfoCommand>(InfoNote::LOAD_FILE_RES);
  rt::facade().registerMediator(rt::make<InfoMediator>(InfoMediator::NAME, panel));
  rt::facade().registerProxy(rt::make<InfoProxy>());
}

}  // namespace kesra::info
