#pragma once

/// The player's two stored switches. Both are on until they are first switched off.
namespace kesra::PlayerSwitches {

bool isSoundOn();
void setSoundOn(bool on);
/// Mutes the music and the effects, or gives them their full volume, as the switch says.
void applySound();

/// Whether the scene hides the other players.
bool hidesOtherPlayers();
void setHidesOtherPlayers(bool hides);

}  // namespace kesra::PlayerSwitches
