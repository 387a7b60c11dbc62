#include "modules/newmainmenu/controller/MessageCommands.h"

#include "engine/utils/ValtekDebug.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/newmainmenu/model/MenuRequests.h"
#include "modules/newmainmenu/model/NewMainMenuProxy.h"
#include "runtime/mvc/Facade.h"

namespace kesra::newmainmenu {
namespace {

template <class Reply>
class NewMainMenuRecieveMsgCommand : public rt::Command {
 public:
  void execute(const rt::Notification& note) override {
    const auto reply = wire::reply<rt::Ref<Reply>>(note);
    wire::body(note);  // Rewinds it for the other readers of the message.
    rt::facade().retrieveProxy<NewMainMenuProxy>()->onRecieve(*reply);
    ValtekDebug::log(announcementOf<Reply>(), "ok");
    rt::sendNotification(announcementOf<Reply>(), reply);
  }
};

template <class Reply>
void receive() {
  rt::facade().registerCommand<NewMainMenuRecieveMsgCommand<Reply>>(SwapNoteStr::forMessage(Reply::MSG_ID));
}

}  // namespace

void NewMainMenuSendMsgCommand::execute(const rt::Notification& note) {
  const auto request = note.body.cast<MessageVO>();
  request->toDataStream();
  wire::send(request);
  if (const auto own = request.as<MenuRequest>()) ValtekDebug::log(own->toString());
}

void registerReplyCommands() {
  receive<Msg30040WorldBossSwitchStateMessageVO>();
  receive<Msg30041PVPStartMessageVO>();
  receive<Msg30043SiegeSwitchStateMessageVO>();
  receive<Msg30216UnionBattleStateChangeMessageVO>();
  receive<Msg30217IslandSwitchStateMessageVO>();
  receive<Msg30228IslandWarCloseMessageVO>();
  receive<Msg20086VigorBuyResultMessageVO>();
  receive<Msg20193WorldBossSwitchStateResultMessageVO>();
  receive<Msg20196SiegeSwitchStateResultMessageVO>();
  receive<Msg20342ForcesSwitchStateResultMessageVO>();
  receive<Msg20222UnionBattleStateResultMessageVO>();
  receive<Msg20282DailyBonusResultMessageVO>();
  receive<Msg20283MessageVO>();
  receive<Msg20285RoleBuffResultMessageVO>();
  receive<Msg20304ActivityTimeResultMessageVO>();
  receive<Msg30249UpdateActivityMoneyMessageVO>();
}

}  // namespace kesra::newmainmenu
