#pragma once

/// The player's two stored switches. Both are on until they are first switched off.
namespace kesra::PlayerSwitches {

bool isSoundOn();
void setSoundOn(bool on);

/// Whether the scene hides the other players.
bool hidesOtherPlayers();
void setHidesOtherPlayers(bool hides);

}  // namespace kesra::PlayerSwitches
