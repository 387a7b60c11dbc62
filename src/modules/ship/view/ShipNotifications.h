#pragma once

#include "ui/basic/BasicNotification.h"

namespace kesra::ship {

/// The reactions of the ship's mediator, one a notification.

class ShipPanelCreateNotification : public BasicNotification {
 public:
  ShipPanelCreateNotification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

class ShipPanelShowNotification : public BasicNotification {
 public:
  ShipPanelShowNotification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

/// Asks for the pictures of ship looks.
class ShipRequestLoadImageNotification : public BasicNotification {
 public:
  ShipRequestLoadImageNotification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

/// Hands the pictures that came to the window.
class ShipRequestLoadImageReturnNotification : public BasicNotification {
 public:
  ShipRequestLoadImageReturnNotification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

/// Stores a reply in the character, hands it to the window and asks for the activity state.
class ShipRecieveMessageNotification : public BasicNotification {
 public:
  ShipRecieveMessageNotification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

/// Sends gold reforms of the count that the quantity dialog answered.
class ShipMultiUpgradeNotification : public BasicNotification {
 public:
  ShipMultiUpgradeNotification();
  void execute(const rt::Ref<BasicVO>& record) override;
};

}  // namespace kesra::ship
