#pragma once

#include "modules/worldmap/view/panels/BaseProxy.h"
#include "modules/worldmap/view/panels/ShipProxy.h"
#include "modules/worldmap/view/panels/WorldMapEvent.h"

namespace kesra::worldmap {

struct M20164;

enum class ShipMove { Sail, Place };

/// The sea chart: an island for each open chapter, and the ship. Raises ENTER_MAP and UP_DATA_LINE_MAP_DATA.
class LineMapProxy : public BaseProxy {
 public:
  static rt::Ref<LineMapProxy> getInstance();

  void setUI(const LayoutDic& dic) override;
  /// Showing puts the ship at the character's map.
  void setVisible(bool visible) override;

  /// Shows the islands of these chapters, and no others.
  void updateLineMap(const M20164& mapData);
  void moveShipByMapID(int mapID, const rt::Callback<>& done = {}, ShipMove move = ShipMove::Sail);
  /// Empty until the layout is built.
  const rt::Ref<ShipProxy>& sp() const { return ship_; }

 private:
  void placeShip();
  void onShipLoaded();
  void onIslandClick(const LineMapListProxy& island);

  rt::Ref<ShipProxy> ship_;
  ShipProxy::Islands maplineListProxy_;
};

}  // namespace kesra::worldmap
