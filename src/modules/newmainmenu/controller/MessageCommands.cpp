/*
 * Connects the menu to the server in both directions: a command writes out and sends the request
 * found in a note's body, and a registration ties the listed incoming messages to
 * NewMainMenuProxy.
 */
#include "modules/newmainmenu/controller/MessageCommands.h"

#include "engine/utils/ValtekDebug.h"
#include "mdata/WireMessage.h"
#include "modules/newmainmenu/model/MenuRequests.h"
#include "modules/newmainmenu/model/NewMainMenuProxy.h"
#include "ui/basic/ReplyCommand.h"

namespace kesra::newmainmenu {

void NewMainMenuSendMsgCommand::execute(const rt::Notification& note) {
  const auto request = note.body.cast<MessageVO>();
  // The request must be written to its data stream before it is handed over for sending.
  request->toDataStream();
  wire::send(request);
  // Requests of other modules are no MenuRequest, so they are sent but not logged.
  if (const auto own = request.as<MenuRequest>()) ValtekDebug::log(own->toString());
}

void registerReplyCommands() {
  // A further message for the proxy has to be added to this list.
  kesra::registerReplyCommands<
      NewMainMenuProxy, Msg30040WorldBossSwitchStateMessageVO, Msg30041PVPStartMessageVO,
      Msg30043SiegeSwitchStateMessageVO, Msg30216UnionBattleStateChangeMessageVO, Msg30217IslandSwitchStateMessageVO,
      Msg30228IslandWarCloseMessageVO, Msg20086VigorBuyResultMessageVO, Msg20193WorldBossSwitchStateResultMessageVO,
      Msg20196SiegeSwitchStateResultMessageVO, Msg20342ForcesSwitchStateResultMessageVO,
      Msg20222UnionBattleStateResultMessageVO, Msg20282DailyBonusResultMessageVO, Msg20283MessageVO,
      Msg20285RoleBuffResultMessageVO, Msg20304ActivityTimeResultMessageVO, Msg30249UpdateActivityMoneyMessageVO>();
}

}  // namespace kesra::newmainmenu
