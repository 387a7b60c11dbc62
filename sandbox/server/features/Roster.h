#pragma once

#include <optional>
#include <vector>

#include "sandbox/server/Player.h"

namespace sandbox {

struct Partner;

/// The partners of the other players (the strollers in town, the sailors of the chat and the friend lists, the
/// ranked players), made up from their character ids, for the partner list, the details and the equipment that the
/// other features answer for whoever is asked.
bool isOtherPlayer(int characterId);
/// Another player's captain and his partners, two, or four for a sailor of the arena's ladder, at the level that the
/// rankings give him where they do.
std::vector<Partner> partnersOf(int characterId, std::optional<int> ranked = std::nullopt);
/// The partner list reply's body after its head: result, skills, partners and the total power.
Body strollerPartners(Player& player, int characterId);
/// The stroller whose partner that is.
inline int strollerOf(int partnerId) { return partnerId / 10; }
/// The level of a player of the ranking lists, which the lists give him around the player's own; none for anyone else.
std::optional<int> rankedLevel(Player& player, int characterId);
/// The power of the strongest partner of a player of the partner ranking, falling by place around the player's own
/// strongest; none for anyone else.
std::optional<int> rankedPartnerPower(Player& player, int characterId);
/// The strongest of another player's partners, the one that his row in the partner ranking names.
Partner strongestPartnerOf(Player& player, int characterId);
/// A count and the six pieces of a stroller's partner; none for a partner that no stroller has.
std::optional<Body> strollerEquipment(int partnerId);

}  // namespace sandbox
