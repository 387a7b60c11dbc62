#pragma once

#include <string>
#include <vector>

#include "data/model/reward/Bonus.h"
#include "mdata/Wire.h"

namespace kesra {

/// The summary by which many replies describe another player.
struct BaseCharacter : rt::Object {
  BaseCharacter() = default;
  explicit BaseCharacter(DataStream& stream) { wire::read(stream, *this); }

  int roleId = 0;
  int monsterId = 0;  ///< The figure's template, shown while `imageID` is 0.
  std::string roleName;
  int roleLv = 0, viplv = 0;
  int quality = 0;  ///< Colours the name.
  int militaryRank = 0;
  int forces = 0;
  int imageID = 0;
  int worldRank = 0;
  // Not on the wire: what the records of rankings fill in.
  int killHp = 0;  ///< Damage dealt.
  std::vector<Bonus> bonusList;

  void fields(auto& io) {
    io(roleId, monsterId, wire::sizedText(roleName), roleLv, viplv, quality, militaryRank, forces, imageID, worldRank);
  }
};

/// The same summary under the names of the character record, without the world rank.
struct BASE_CHARACTER : wire::Record<BASE_CHARACTER> {
  int roleID = 0, roleType = 0;
  std::string roleName;
  int level = 0, VIPlevel = 0, quality = 0, militaryRank = 0, forces = 0, imageID = 0;

  void fields(auto& io) {
    io(roleID, roleType, wire::sizedText(roleName), level, VIPlevel, quality, militaryRank, forces, imageID);
    io(wire::skip<4>);
  }
};

}  // namespace kesra
