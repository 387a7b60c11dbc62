#pragma once

#include <string>
#include <string_view>

#include "ui/basic/BasicNotification.h"

namespace kesra {
class TextureAtlas;
}

namespace kesra::ship {

class ShipPanel;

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

/// A clip's atlas loaded under one of the ship's clip keys; hands it to the window.
class ShipClipNotification : public BasicNotification {
 public:
  void execute(const rt::Ref<BasicVO>& record) override;

 protected:
  explicit ShipClipNotification(std::string_view key) : BasicNotification(std::string(key) + "_back") {}

 private:
  virtual void play(ShipPanel& panel, const std::string& clip, const rt::Ref<TextureAtlas>& atlas) = 0;
};

/// Plays the big ship clip.
class ShipPanelLoadShipLevelNotification : public ShipClipNotification {
 public:
  ShipPanelLoadShipLevelNotification();

 private:
  void play(ShipPanel& panel, const std::string& clip, const rt::Ref<TextureAtlas>& atlas) override;
};

/// Plays the small crit clip once.
class ShipPanelLoadShipUpdateSmallCritNotification : public ShipClipNotification {
 public:
  ShipPanelLoadShipUpdateSmallCritNotification();

 private:
  void play(ShipPanel& panel, const std::string& clip, const rt::Ref<TextureAtlas>& atlas) override;
};

/// Plays the big crit clip once.
class ShipPanelLoadShipUpdateBigCritNotification : public ShipClipNotification {
 public:
  ShipPanelLoadShipUpdateBigCritNotification();

 private:
  void play(ShipPanel& panel, const std::string& clip, const rt::Ref<TextureAtlas>& atlas) override;
};

}  // namespace kesra::ship
