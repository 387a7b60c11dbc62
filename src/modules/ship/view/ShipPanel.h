#pragma once

#include <string>

#include "ui/basic/BasicPanel.h"

namespace kesra {
class TextureAtlas;
}

namespace kesra::ship {

/// The clips that the ship window plays when the mediator hands it their atlases.
class ShipClipPlayer {
 public:
  /// The big ship clip.
  virtual void showShipAnimtaion(const std::string& clip, const rt::Ref<TextureAtlas>& atlas) = 0;
  /// A crit clip, played once.
  virtual void showShipCrit(const std::string& clip, const rt::Ref<TextureAtlas>& atlas) = 0;

 protected:
  ~ShipClipPlayer() = default;
};

/// Holds the ship window, made on first use, and passes the mediator's records on to it.
class ShipPanel : public BasicPanel {
 public:
  void initialize(const rt::Ref<BasicVO>& record) override;
  void showOn(const rt::Ref<BasicVO>& record) override;
  void update(const rt::Ref<BasicVO>& record) override;
  void showShipAnimation(const std::string& clip, const rt::Ref<TextureAtlas>& atlas);
  void showShipCrit(const std::string& clip, const rt::Ref<TextureAtlas>& atlas);

 private:
  rt::Ref<BaseWin> shipWin();
  ShipClipPlayer* clipPlayer();
};

}  // namespace kesra::ship
