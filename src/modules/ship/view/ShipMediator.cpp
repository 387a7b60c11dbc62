/*
 * Ties the ship's notifications to the mediator and the server's replies to one of those
 * notifications. Requests go out under the send name, replies come back under the receive name,
 * and the three clip notifications bring the atlases of the ship's animations to the panel.
 */
#include "modules/ship/view/ShipMediator.h"

#include "mdata/MessageFactory.h"
#include "modules/ship/model/ShipMessages.h"
#include "modules/ship/model/ShipNote.h"
#include "modules/ship/view/ShipNotifications.h"
#include "modules/ship/view/ShipPanel.h"

namespace kesra::ship {

ShipMediator::ShipMediator(const rt::Ref<ShipPanel>& panel) : BasicMediator(NAME, panel) {
  registerNotification(rt::make<ShipPanelShowNotification>());
  registerNotification(rt::make<LoadWinNotification>(ShipNote::LOAD_WIN));
  registerNotification(rt::make<ShipRequestLoadImageNotification>());
  registerNotification(rt::make<ShipRequestLoadImageReturnNotification>());
  registerNotification(rt::make<SendMessageNotification>(ShipNote::SEND_MESSAGE));
  registerNotification(rt::make<ShipRecieveMessageNotification>());
  registerNotification(rt::make<ShipMultiUpgradeNotification>());
  registerNotification(rt::make<ShipPanelLoadShipLevelNotification>());
  registerNotification(rt::make<ShipPanelLoadShipUpdateSmallCritNotification>());
  registerNotification(rt::make<ShipPanelLoadShipUpdateBigCritNotification>());

  const auto messages = MessageFactory::getInstance();
  // All three replies arrive under one notification name; ShipRecieveMessageNotification tells
  // them apart by the type of the record, so a reply added here needs a branch there too.
  messages->registerMessageCallBack<Msg20287>(Msg20287::MSGID, ShipNote::RECIEVE_MESSAGE);
  messages->registerMessageCallBack<ShipUpgradeResultMessageVo>(
      ShipUpgradeResultMessageVo::MSG_DB2F2C_PET_SPECIAL_UPGRADE_RESULT, ShipNote::RECIEVE_MESSAGE);
  messages->registerMessageCallBack<ShipSelectResultMessageVo>(
      ShipSelectResultMessageVo::MSG_DB2F2C_PET_TYPE_CHOOSE_RESULT, ShipNote::RECIEVE_MESSAGE);
}

}  // namespace kesra::ship
