/*
 * Builds the bag's panel, proxy and mediator on the start note and takes them down again on the
 * delete note, one class serving all three commands.
 */
#include "modules/bag/controller/BagCommand.h"

#include "modules/bag/model/BagNote.h"
#include "modules/bag/model/BagProxy.h"
#include "modules/bag/view/BagMediator.h"
#include "modules/bag/view/BagPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::bag {

void BagCommand::execute(const rt::Notification& note) {
  if (note.name == BagNote::BAG_DEL_CMD) {
    rt::facade().removeProxy(BagProxy::NAME);
    rt::facade().removeMediator(BagMediator::NAME);
    // The start command goes too, so the bag can start again only after that command is registered
    // anew.
    for (const auto name : {BagNote::BAG_INIT_CMD, BagNote::BAG_DEL_CMD, BagNote::BAG_LOAD_FILES_CMD}) {
      rt::facade().removeCommand(name);
    }
    return;
  }
  if (note.name == BagNote::BAG_LOAD_FILES_CMD) return BagProxy::loadFiles(note.body);
  // Any other name counts as the start, whose body must be the container for the panel.
  const auto panel = rt::make<BagPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  rt::facade().registerCommand<BagCommand>(BagNote::BAG_DEL_CMD);
  rt::facade().registerCommand<BagCommand>(BagNote::BAG_LOAD_FILES_CMD);
  rt::facade().registerProxy(rt::make<BagProxy>());
  rt::facade().registerMediator(rt::make<BagMediator>(BagMediator::NAME, panel));
}

}  // namespace kesra::bag
