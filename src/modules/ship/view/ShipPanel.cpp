/*
 * Creates the ship window when the matching request arrives and forwards shows, updates and clip
 * atlases to it. Forwarding looks the window up anew on each call and does nothing while there is
 * none.
 */
#include "modules/ship/view/ShipPanel.h"

#include "modules/ship/model/ShipNote.h"
#include "modules/ship/view/ShipWin.h"
#include "ui/basic/Requests.h"
#include "ui/custom/BaseWin.h"

namespace kesra::ship {

void ShipPanel::initialize(const rt::Ref<BasicVO>& record) {
  BasicPanel::initialize(record);
  const auto request = record.as<CreateWinVo>();
  // Requests of another type or window name add nothing here.
  if (request && request->winName == ShipNote::SHIP_WIN) addChild(rt::make<ShipWin>());
}

rt::Ref<BaseWin> ShipPanel::shipWin() { return getWin(ShipNote::SHIP_WIN); }

void ShipPanel::showOn(const rt::Ref<BasicVO>& record) {
  if (const auto window = shipWin()) window->showOn(record);
}

void ShipPanel::update(const rt::Ref<BasicVO>& record) {
  if (const auto window = shipWin()) window->update(record);
}

// The cast yields null both without a window and for one that plays no clips; both callers test
// for that.
ShipClipPlayer* ShipPanel::clipPlayer() { return dynamic_cast<ShipClipPlayer*>(shipWin().get()); }

void ShipPanel::showShipAnimation(const std::string& clip, const rt::Ref<TextureAtlas>& atlas) {
  if (const auto player = clipPlayer()) player->showShipAnimtaion(clip, atlas);
}

void ShipPanel::showShipCrit(const std::string& clip, const rt::Ref<TextureAtlas>& atlas) {
  if (const auto player = clipPlayer()) player->showShipCrit(clip, atlas);
}

}  // namespace kesra::ship
