#pragma once

#include <string>

#include "mdata/Wire.h"
#include "runtime/core/Geometry.h"

namespace kesra {

/// Another player in the scene, as the server pushes it.
struct CMD_MSG_RESTPLAYER_COORD : rt::Object {
  /// Added to y by a touch build when it reports its position.
  static constexpr int kTouchMark = 40000;

  static rt::Ref<CMD_MSG_RESTPLAYER_COORD> readData(DataStream& stream) {
    return wire::read<rt::Ref<CMD_MSG_RESTPLAYER_COORD>>(stream);
  }

  int roleID = 0;
  int roleType = 0;  ///< The main partner's template.
  std::string roleName;
  int level = 0, VIPlevel = 0, quality = 0, militaryRank = 0;
  int imageID = 0;  ///< 0 for the template's own look.
  int worldRank = 0;
  int x = 0, y = 0;
  int gangjinType = 0;

  rt::Point point() const { return {static_cast<double>(x), static_cast<double>(y)}; }
  int skinID() const { return imageID != 0 ? imageID : roleType; }

  void fields(auto& io) {
    constexpr auto faction = wire::skip<4>;
    io(roleID, roleType, wire::sizedText(roleName), level, VIPlevel, quality, militaryRank, faction, imageID);
    io(worldRank, x, y, gangjinType);
  }
};

}  // namespace kesra
