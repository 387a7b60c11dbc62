#pragma once

/// The player's two stored switches. Both are on until they are first switched off.
namespace kesra::PlayerSwitches {

/// Announced whenever the sound switch is stored, so that every control that shows it follows.
inline constexpr char SOUND_SWITCHED[] = "PlayerSwitches_soundSwitched";

bool isSoundOn();
/// Stores the switch and announces it.
void setSoundOn(bool on);
/// Mutes the music and the effects, or gives them their full volume, as the switch says.
void applySound();

/// Whether the scene hides the other players.
bool hidesOtherPlayers();
void setHidesOtherPlayers(bool hides);

}  // namespace kesra::PlayerSwitches
