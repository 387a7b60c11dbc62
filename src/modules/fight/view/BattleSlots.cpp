/*
 * Turns the layout file into two tables of points, where fighters stand and where their attackers
 * stand, and records which fighter holds which slot. Slots 0 to 7 are the left side and 8 to 15
 * the right, and lookups go from fighter to slot to point. `initPosition` and `setFighterPosition`
 * may come in either order, but a point is found only after both.
 */
#include "modules/fight/view/BattleSlots.h"

#include "runtime/codec/Xml.h"
#include "runtime/core/Log.h"

namespace kesra::fight {
namespace {

// The order is the slot number, so the left keys must fill the first half.
constexpr const char* kSlotKeys[] = {
    "leftone",  "lefttwo",  "leftthree", "leftfour",  "leftfive",  "leftsix",  "leftseven",  "lefteight",
    "rightone", "righttwo", "righthree", "rightfour", "rightfive", "rightsix", "rightseven", "righteight",
};
/// A group is attacked in front of its middle slot.
constexpr int kAttackedAt[BattleSlots::kPerSide] = {0, 2, 2, 2, 5, 5, 5, 7};
constexpr int kReinforceSlot = 7;
constexpr double kReach = 100, kOffScreen = 200;

}  // namespace

void BattleSlots::initPosition(const rt::Xml& layout, double nativeStageWidth) {
  std::array<rt::Point, 2 * kPerSide> points;
  for (int slot = 0; slot < 2 * kPerSide; ++slot) {
    const rt::Xml sprite = layout.childWhere("sprite", "key", kSlotKeys[slot]);
    // When the layout itself is absent, its sixteen keys are not reported one by one.
    if (layout && !sprite) rt::reportMissing("battlefield slot", kSlotKeys[slot]);
    points[slot].x = layout.integer("x") + sprite.integer("x");
    points[slot].y = layout.integer("y") + sprite.integer("y");
  }
  for (const int side : {0, kPerSide}) {
    const bool left = side == 0;
    for (int i = 0; i < kPerSide; ++i) {
      m_PositionToPoint[side + i] = points[side + i];
      // On the left, index 3 is attacked at the point of index 2 plus 100 in x. The
      // reinforcement's entry is overwritten below, without the reach.
      m_PositionToAtkPoint[side + i] = points[side + kAttackedAt[i]] + rt::Point{left ? kReach : -kReach, 0};
    }
    // A reinforcement waits off screen, and runs in to the point that the layout gives it.
    const int reinforcement = side + kReinforceSlot;
    m_PositionToAtkPoint[reinforcement] = points[reinforcement];
    m_PositionToPoint[reinforcement]->x = left ? -kOffScreen : nativeStageWidth + kOffScreen;
  }
}

void BattleSlots::setFighterPosition(int fighterID, int position, bool bRight) {
  // Positions count from 1, so 3 on the right becomes slot 10. One out of range is ignored, and
  // the fighter keeps the slot it had.
  if (position < 1 || position > kPerSide) return;
  const int slot = position - 1 + (bRight ? kPerSide : 0);
  m_FighterIDToPosition[fighterID] = slot;
  m_PositionToFighterID[slot] = fighterID;
}

// A fighter without a slot counts as right here, and as no reinforcement below.
bool BattleSlots::isLeft(int fighterID) const { return slotOf(fighterID).value_or(kPerSide) < kPerSide; }

bool BattleSlots::isReinforceFighter(int fighterID) const {
  return slotOf(fighterID).value_or(0) % kPerSide == kReinforceSlot;
}

std::optional<int> BattleSlots::slotOf(int fighterID) const {
  const auto found = m_FighterIDToPosition.find(fighterID);
  return found == m_FighterIDToPosition.end() ? std::nullopt : std::optional(found->second);
}

std::optional<rt::Point> BattleSlots::pointOf(int fighterID, const Points& points) const {
  const auto slot = slotOf(fighterID);
  return slot ? points[*slot] : std::nullopt;
}

}  // namespace kesra::fight
