#pragma once

#include <string>
#include <string_view>

#include "modules/rob/model/RobMessages.h"

namespace kesra {
struct CostConfigVO;
struct GetIdentityVO;
}  // namespace kesra

/// What the capture game's tables let the client check and price before it asks the server.
namespace kesra::rob::RobRules {

/// Free captures of the day, less those made, plus the attempts bought.
int attemptsLeft(const GetIdentityVO& identity);
/// A day's free uses of an action less the count made; 0 without the action's row.
int usesLeft(int actionType, int made);

/// The question of buying a capture attempt; after running out, it says so first.
std::string attemptOffer(const GetIdentityVO& identity, bool ranOut);
/// The question of drawing a new capture list.
std::string refreshOffer(const GetIdentityVO& identity);
/// The price of the next extraction (cost system 7) or press (6), or of the first when the table has no row for it.
rt::Ref<CostConfigVO> squeezeCost(int actionType, const GetIdentityVO& identity);
/// The confirmation of an extraction or a press; empty without any price row.
std::string squeezeQuestion(int actionType, const GetIdentityVO& identity);
/// The refusal of a confirmed extraction or press at its day's limit; empty when it may go.
std::string_view squeezeLimitText(int actionType, const GetIdentityVO& identity);
/// The price of a ransom: the last row of cost system 8, whatever the count; 0 without one.
int ransomPrice();

/// What a captive has yielded in its slot, with `remainingMs` of its captivity left; 0 without a captive.
int workExperience(const MSG_ROB_LIST* captive, double remainingMs);
/// The gathered experience against the limit of the player's level.
std::string experienceText(int gathered, int limit);
/// The limit of the player's level; 0 without its row.
int experienceLimit(int level);

/// The text of a refused capture fight's start; empty for a result without one.
std::string_view refusedStartText(int actionType, int result);
/// The text of reply 20248 by its result.
std::string_view refreshResultText(int result);

}  // namespace kesra::rob::RobRules
