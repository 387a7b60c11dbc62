#include "modules/ship/view/ShipPanel.h"

#include "modules/ship/model/ShipNote.h"
#include "ui/custom/BaseWin.h"

namespace kesra::ship {

void ShipPanel::initialize(const rt::Ref<BasicVO>& record) {
  BasicPanel::initialize(record);
  // The ship window joins here, under ShipNote::SHIP_WIN, with the window itself.
}

rt::Ref<BaseWin> ShipPanel::shipWin() { return getWin(ShipNote::SHIP_WIN); }

void ShipPanel::showOn(const rt::Ref<BasicVO>& record) {
  if (const auto window = shipWin()) window->showOn(record);
}

void ShipPanel::update(const rt::Ref<BasicVO>& record) {
  if (const auto window = shipWin()) window->update(record);
}

ShipClipPlayer* ShipPanel::clipPlayer() { return dynamic_cast<ShipClipPlayer*>(shipWin().get()); }

void ShipPanel::showShipAnimation(const std::string& clip, const rt::Ref<TextureAtlas>& atlas) {
  if (const auto player = clipPlayer()) player->showShipAnimtaion(clip, atlas);
}

void ShipPanel::showShipCrit(const std::string& clip, const rt::Ref<TextureAtlas>& atlas) {
  if (const auto player = clipPlayer()) player->showShipCrit(clip, atlas);
}

}  // namespace kesra::ship
