/*
 * Writes HP, anger, death and screen shake to the fighters and the field, keeping stored values
 * and display in step.
 */
#include "modules/fight/playback/FighterVitals.h"

#include <algorithm>
#include <cstdlib>

namespace kesra::fight {

void showHP(IFighter& fighter, int hp) {
  const int most = fighter.m_Data.HPMax;
  fighter.m_Data.HP = hp;
  fighter.setHP(most > 0 ? static_cast<double>(hp) / most : 0);
}

void changeHP(IFighter& fighter, int amount, DigitStyle style) {
  // The style alone gives the direction, so `amount` should not be negative.
  showHP(fighter, fighter.m_Data.HP + (style == DigitStyle::Healing ? amount : -amount));
}

void showAnger(IFighter& fighter, double anger) {
  fighter.m_Data.anger = anger;
  fighter.setAngerVisible(anger >= kFullAnger);
}

void showDeath(IFighter& fighter, bool fliesAway) { fliesAway ? fighter.playFlyAway() : fighter.playDie(); }

void shakeScreen(IBattlefield& field, int quackType) {
  field.m_QuackLevel = quackType == 1 ? 1 : quackType == 2 ? 3 : 0;
  field.startQuack();
}

// The smallest int has no positive counterpart, so it is raised by one before `abs`.
int amountOf(int change) { return std::abs(std::max(change, -INT32_MAX)); }

}  // namespace kesra::fight
