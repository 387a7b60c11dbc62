#pragma once

#include "sandbox/server/features/Character.h"

namespace sandbox {

/// A partner's combat power, by the game's formulas over the tables: its level's base stats and its growth, its
/// talents, the pieces it wears with their refined properties, its treasures, the character's military rank and the
/// levels of the foods. These are what the client is told of a partner, so its head shows the same figure.
int partnerPower(Player& player, const Partner& partner);

/// The line-up's combat power: that of every partner in a slot of the line-up, the aid slot aside.
int lineUpPower(Player& player);

}  // namespace sandbox
