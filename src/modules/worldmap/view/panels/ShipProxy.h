#pragma once

#include <deque>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace rt {
class Container;
}

namespace kesra {
class MovieClip;
class Sprite;
class TextureAtlas;
}  // namespace kesra

namespace kesra::worldmap {

class LineMapListProxy;

/// The player's ship on the sea chart. Its picture faces left, with its origin in the middle of the keel.
class ShipProxy : public rt::Object {
 public:
  /// In the order of the route.
  using Islands = std::vector<rt::Ref<LineMapListProxy>>;

  explicit ShipProxy(const rt::Ref<rt::Container>& holder);

  /// Docks at the map's island at once; at the first, if the map has none.
  void init(int mapID, const Islands& islands);
  /// Takes on the present look of the player's ship. It completes even if there is no picture to be had.
  void resetShip(const rt::Callback<>& done = {});
  /// Sails from waypoint to waypoint. The window takes no clicks on the way.
  void moveShipByMapID(int mapID, const Islands& islands, const rt::Callback<>& done = {});

  /// The islands at which a ship calls between the two maps, without the one that it leaves.
  static std::deque<rt::Ref<LineMapListProxy>> route(int fromMapID, int toMapID, const Islands& islands);

 private:
  void showPicture(const rt::Ref<TextureAtlas>& atlas);
  /// Turns the bow to the island, and gives the berth on its near side.
  rt::Point headFor(const LineMapListProxy& island);
  void sailOn(std::deque<rt::Ref<LineMapListProxy>> legs, int mapID, const rt::Callback<>& done);

  rt::Ref<Sprite> ship_;
  rt::Ref<MovieClip> picture_;
  /// Where the ship last docked; 0 before that.
  int mapID_ = 0;
};

}  // namespace kesra::worldmap
