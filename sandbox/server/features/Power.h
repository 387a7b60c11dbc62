#pragma once

#include "sandbox/server/features/Character.h"

namespace sandbox {

/// A partner's combat power, by the game's formulas over the tables: its level's base stats and its growth, its
/// talents, the pieces it wears with their refined properties and the sets they make, its treasures, the character's
/// military rank, the levels of the foods and, for the main character, the training points reached. These are what the
/// client is told of a partner, so its head shows the same figure.
int partnerPower(Player& player, const Partner& partner);

/// The line-up's combat power: that of every partner in a slot of the line-up, the aid slot aside.
int lineUpPower(Player& player);

}  // namespace sandbox
