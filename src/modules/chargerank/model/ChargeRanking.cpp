/*
 * Holds the constants by which the shared proxy, mediator, panel and window classes serve two
 * rankings. Those classes keep a reference to one of these records or read it while they are
 * built, so a difference between the rankings belongs here and not in a branch on the type.
 */
#include "modules/chargerank/model/ChargeRanking.h"

#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "ui/win/UILayoutKey.h"

namespace kesra::chargerank {

// Tier ids run from 114 to 121, and claims are taken from 113 on, the ranking's own id. The times
// are functions, so that each call reads what the role holds then.
const ChargeRanking kFirstRanking{"ChargeRankProxy",
                                  "ChargeRankMediator",
                                  MainType::CHARGE_RANK,
                                  "com.quorin.swc.Chargerank",
                                  "rankActivityEnd",
                                  113,
                                  26,
                                  114,
                                  121,
                                  {},
                                  [] { return role()->moneyRankStartTime; },
                                  [] { return role()->moneyRankEndTime; }};

// Here the tiers are 125 to 132 and the claims start at 124, so neither range meets the first
// ranking's.
const ChargeRanking kSecondRanking{"ChargeRankTwoProxy",
                                   "ChargeRankTwoMediator",
                                   MainType::CHARGE_RANK_TWO,
                                   "com.quorin.swc.Chargerank2",
                                   "rankActivityTwoEnd",
                                   124,
                                   29,
                                   125,
                                   132,
                                   UILayoutKey::CHARGE_RANK_TWO,
                                   [] { return role()->moneyRankTwoStartTime; },
                                   [] { return role()->moneyRankTwoEndTime; }};

}  // namespace kesra::chargerank
