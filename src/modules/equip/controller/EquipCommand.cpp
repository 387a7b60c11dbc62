/*
 * Serves three kinds of notification through one command: a request or a list of loads goes on to
 * EquipProxy, and any other name starts the workshop in the container given as the body.
 */
#include "modules/equip/controller/EquipCommand.h"

#include "modules/equip/model/EquipNote.h"
#include "modules/equip/model/EquipProxy.h"
#include "modules/equip/view/EquipMediator.h"
#include "modules/equip/view/EquipPanel.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Facade.h"

namespace kesra::equip {

void EquipCommand::execute(const rt::Notification& note) {
  using namespace EquipNote;
  if (note.name == SOCKET_DATA_TRANS_EQUIPT_MOD) {
    return rt::facade().retrieveProxy<EquipProxy>(EquipProxy::NAME)->transSocket(note.body.cast<MessageVO>());
  }
  if (note.name == RES_DATA_TRANS_MOD) {
    return rt::facade().retrieveProxy<EquipProxy>(EquipProxy::NAME)->loadRes(note.body);
  }
  const auto panel = rt::make<EquipPanel>();
  note.body.cast<rt::Container>()->addChild(panel);
  // The relay branches above retrieve the proxy registered here, so the start has to run before
  // the first request or load.
  rt::facade().registerCommand<EquipCommand>(SOCKET_DATA_TRANS_EQUIPT_MOD);
  rt::facade().registerCommand<EquipCommand>(RES_DATA_TRANS_MOD);
  rt::facade().registerProxy(rt::make<EquipProxy>());
  rt::facade().registerMediator(rt::make<EquipMediator>(panel));
}

}  // namespace kesra::equip
