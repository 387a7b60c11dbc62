#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "modules/arena/model/ArenaMessages.h"

namespace kesra::arena {

/// What a link of a log line or of the ranking stands for.
struct ArenaLink {
  enum class Kind { Player, Replay, Copy } kind = Kind::Player;
  std::int64_t fightID = 0;
  int playerID = 0, quality = 0;
  std::string name;
};

/// Two fields are a fight's action; anything else a player: the id before the first comma, the quality after the
/// last, the name between, commas and all. Empty for a payload without a comma.
std::optional<ArenaLink> readArenaLink(std::string_view payload);

/// A player's name as a link to the player menu, in the colour of the quality.
std::string arenaNameLink(int playerID, std::string_view name, int quality);
/// "#" and the quality's colour, in lower-case hexadecimal without leading zeros.
std::string qualityColour(int quality);

/// The line of one of the player's own fights.
std::string ownFightLine(const FIGHT_LOG_INFO& fight, int ownID);
/// The line of a fight for first place; none for a loss or a draw.
std::optional<std::string> firstPlaceLine(const FIGHT_LOG_INFO& fight);

/// The broadcast of a push of 30233 to 30236.
std::string announcementText(int pushID, const ArenaAnnouncement& read);
/// The reminder before the daily rank rewards; empty unless 10 or 5 minutes remain.
std::string rewardReminder(int minutesLeft);

}  // namespace kesra::arena
