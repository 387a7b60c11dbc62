#pragma once

#include "modules/fight/playback/IBattlefield.h"

/// Small changes on the field that several kinds of step make.
namespace kesra::fight {

/// Stores the HP and sets the bar.
void showHP(IFighter& fighter, int hp);
/// Heals or hurts by `amount`, as the style says.
void changeHP(IFighter& fighter, int amount, DigitStyle style);
/// Stores the anger and sets the glow.
void showAnger(IFighter& fighter, double anger);
void showDeath(IFighter& fighter, bool fliesAway);
void shakeScreen(IBattlefield& field, int quackType);

/// The size of a signed amount from the wire.
int amountOf(int change);

}  // namespace kesra::fight
