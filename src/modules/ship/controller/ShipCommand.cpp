/*
 * Registers the one notification that builds the ship's panel, proxy and mediator.
 */
#include "modules/ship/controller/ShipCommand.h"

#include "modules/ship/view/ShipNotifications.h"

namespace kesra::ship {

ShipCommand::ShipCommand() { registerNotification(rt::make<ShipPanelCreateNotification>()); }

}  // namespace kesra::ship
