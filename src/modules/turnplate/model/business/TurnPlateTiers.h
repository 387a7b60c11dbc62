#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"

namespace kesra {
struct Msg20297;
}

/// Which prizes a player's spending and holdings earn on a wheel.
namespace kesra::turnplate::TurnPlateTiers {

/// The wheel's configuration row, found by its name; none for a wheel that has no row.
rt::Value wheelConfig(std::string_view activityName);
/// How much of a coin type the character holds; none for a type that is never enough.
std::optional<double> heldAmount(int coinType, int freeSpins);
/// Whether a tier's condition holds. A condition without a row, or of a kind that is not about coins, holds.
bool conditionHolds(int conditionId, double amount, const Msg20297& list);
/// The first of the wheel's tiers, by `id`, whose every condition holds; none when no tier does.
rt::Value chooseTier(std::string_view activityName, const Msg20297& list);
/// The tier's prizes, by `id`.
std::vector<rt::Value> prizesOf(const rt::Value& tier);

}  // namespace kesra::turnplate::TurnPlateTiers
