#pragma once

#include <array>
#include <map>
#include <optional>

#include "runtime/core/Geometry.h"

namespace rt {
class Xml;
}

namespace kesra::fight {

/// The sixteen places of the battlefield, eight a side with the reinforcement's last, and who stands in them.
class BattleSlots {
 public:
  static constexpr int kPerSide = 8;

  /// Reads the layout file. A key that the file lacks is reported and its slot lies at the origin.
  void initPosition(const rt::Xml& layout, double nativeStageWidth);
  /// The slot that the fighter leaves goes on naming it until another takes it.
  void setFighterPosition(int fighterID, int position, bool bRight);

  /// Where the fighter stands, and where an attacker stands to hit it. None without a slot or a layout.
  std::optional<rt::Point> getPositionPoint(int fighterID) const { return pointOf(fighterID, m_PositionToPoint); }
  std::optional<rt::Point> getAtkPositionPoint(int fighterID) const { return pointOf(fighterID, m_PositionToAtkPoint); }
  /// The fighter at the front of a side, or 0.
  int getFirstFighterID(bool bRight) const { return m_PositionToFighterID[bRight ? kPerSide : 0]; }
  bool isLeft(int fighterID) const;
  bool isReinforceFighter(int fighterID) const;

 private:
  using Points = std::array<std::optional<rt::Point>, 2 * kPerSide>;

  std::optional<int> slotOf(int fighterID) const;
  std::optional<rt::Point> pointOf(int fighterID, const Points& points) const;

  Points m_PositionToPoint, m_PositionToAtkPoint;
  std::map<int, int> m_FighterIDToPosition;
  std::array<int, 2 * kPerSide> m_PositionToFighterID{};
};

}  // namespace kesra::fight
