#pragma once

#include <string>

#include "modules/timedevent/model/SiegeMessages.h"

/// The texts by which the events' pushes are announced in chat and on the broadcast bar. Names are escaped.
namespace kesra::timedevent::EventAnnouncements {

/// The faction's name, then the name in the colour of its quality.
std::string namePart(const BaseCharacter& player);
std::string namePart(std::string_view name, int quality, int faction);
/// The rewards' texts, each followed by a blank.
std::string backBonusStr(const std::vector<Bonus>& rewards);

std::string guildBossSummoned(const Msg30229& push);
std::string guildBossKilled(const Msg30230& push);
std::string guildBossLastHit(const Msg30230& push);
std::string worldBossLastHit(const Msg30231& push);
/// With the killer when the boss was killed. Empty without a ranking.
std::string worldBossTopThree(const Msg30231& push);
/// Empty without a ranking.
std::string siegeTopThree(const Msg30232& push);
std::string moraleBuff(const Msg30238& push);
std::string encounterTopTen(const Msg30242& push);
/// Empty for a count that no line names.
std::string killStreak(const Msg30247& push);

}  // namespace kesra::timedevent::EventAnnouncements
