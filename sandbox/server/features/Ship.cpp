// The ship: reforms for silver or gold, the look choice and the transformation at a full row of stars.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

constexpr char kLevels[] = "PirateShipSystem_PirateShipUpgradeExp";
constexpr char kLooks[] = "PirateShipSystem_PirateShipImage";
constexpr char kPrices[] = "PirateShipSystem_UpgradeConfig";
constexpr int kSilver = 1;
// kDoneAtPoint means that reforms were made and the ship now stands at a transformation point;
// kAtPoint refuses a ship that stood there already.
constexpr int kDone = 0, kNoMoney = 2, kDoneAtPoint = 4, kAtPoint = 5;
/// Every seventh reform is a small crit; every thirteenth gold reform raises a whole star.
constexpr int kSmallCritEvery = 7, kBigCritEvery = 13;

// Counts the player's reforms across requests, silver and gold together, so crits fall in a fixed
// sequence and not by chance.
struct ShipReforms {
  int rolled = 0;
};

bool hasLevel(const Player& player, int level) { return player.sheet(kLevels).has(std::to_string(level)); }

// The experience at which a level begins, a running total that is never spent on rising. The level
// must exist, so callers ask hasLevel first.
std::int64_t experienceOf(const Player& player, int level) {
  return player.sheet(kLevels).row(level).number("UpgradeExp");
}

/// A level at which the ship stays until it transforms.
bool isTransformationPoint(const Player& player, int level) {
  // The last level of the table is no such point, since there is nothing to transform into.
  if (!hasLevel(player, level) || !hasLevel(player, level + 1)) return false;
  return player.sheet(kLevels).row(level).number("LevelLimit") <
         player.sheet(kLevels).row(level + 1).number("LevelLimit");
}

/// Rises while the experience reaches the next level, short of a transformation point.
void settleLevel(const Player& player, Character& character) {
  // One large gain may pass several levels, hence the loop.
  while (!isTransformationPoint(player, character.shipLevel) && hasLevel(player, character.shipLevel + 1) &&
         character.shipExperience >= experienceOf(player, character.shipLevel + 1)) {
    ++character.shipLevel;
  }
}

// Any type other than silver is charged and rolled as gold. Refusals take nothing and send an
// empty list of rolls.
void reform(Player& player, Request& request) {
  request.skipHead();
  const int type = request.u32(), times = request.u32();
  Character& character = player.state<Character>();
  const Row& price = player.sheet(kPrices).row(type == kSilver ? 1 : 2);
  const std::int64_t cost = std::int64_t(price.number("Cash_Cost")) * times;
  std::int64_t& purse = type == kSilver ? character.silver : character.gold;
  std::vector<int> rolls;
  int result = kDone;
  if (isTransformationPoint(player, character.shipLevel)) {
    result = kAtPoint;
  } else if (times < 1 || purse < cost) {
    result = kNoMoney;
  } else {
    purse -= cost;
    const std::string gains = player.sheet(kLevels)
                                  .row(character.shipLevel)
                                  .text(type == kSilver ? "Coin_UpgradeDisplay" : "RMB_UpgradeDisplay");
    // The gain is the number after the comma: "3,20" gives 20. It is read once, so the whole batch
    // uses the gain of the level at which it began.
    const int ordinary = std::stoi(gains.substr(gains.find(',') + 1));
    auto& reforms = player.state<ShipReforms>();
    for (int n = 0; n < times && !isTransformationPoint(player, character.shipLevel); ++n) {
      ++reforms.rolled;
      // A gold reform raises a star when the shared count reaches a multiple of 13, unless the
      // table has no further level. At 91, a multiple of both 7 and 13, gold takes the star and
      // silver the small crit.
      if (type != kSilver && reforms.rolled % kBigCritEvery == 0 && hasLevel(player, character.shipLevel + 1)) {
        ++character.shipLevel;
        // Lifts the experience to the new level's start but never lowers it: 950 becomes 1200 if
        // the level begins there, while 1300 stays.
        character.shipExperience =
            int(std::max<std::int64_t>(character.shipExperience, experienceOf(player, character.shipLevel)));
        rolls.push_back(0);
      } else {
        const int gain = reforms.rolled % kSmallCritEvery == 0 ? 10 * ordinary : ordinary;
        character.shipExperience += gain;
        rolls.push_back(gain);
      }
      // Settled after each reform, because the loop's condition must see the new level to stop at
      // a transformation point.
      settleLevel(player, character);
    }
    if (isTransformationPoint(player, character.shipLevel)) result = kDoneAtPoint;
  }
  Body reply = Player::head().u32(result).u64(character.silver, character.gold, character.shipExperience);
  reply.u32(character.shipLevel, rolls.size());
  for (const int roll : rolls) reply.u32(roll);
  reply.u32(0);  // goods
  if (result == kDone || result == kDoneAtPoint) reply.u64(character.giftGold);
  request.reply(reply);
}

void chooseLook(Player& player, Request& request) {
  request.skipHead();
  const int look = request.u32();
  Character& character = player.state<Character>();
  // The ship's rank is the highest look that it may take.
  const bool known = player.sheet(kLooks).has(std::to_string(look));
  // A refused look leaves the ship as it is, and the reply names the look it still has.
  const bool unlocked = known && look <= player.sheet(kLevels).row(character.shipLevel).number("Rank");
  if (unlocked) character.shipId = look;
  request.reply(Player::head().u32(unlocked ? 0 : 2, character.shipId));
}

// The only way here past a transformation point, as both reforms and settleLevel stop there.
// Elsewhere the reply is 3 with the unchanged figures.
void transform(Player& player, Request& request) {
  Character& character = player.state<Character>();
  const bool possible = isTransformationPoint(player, character.shipLevel);
  if (possible) {
    ++character.shipLevel;
    character.shipExperience =
        int(std::max<std::int64_t>(character.shipExperience, experienceOf(player, character.shipLevel)));
  }
  const int unlockLevel = player.sheet(kLevels).row(character.shipLevel).number("LevelLimit");
  request.reply(
      Player::head().u32(possible ? 0 : 3).u64(character.shipExperience).u32(character.shipLevel, unlockLevel));
}

const Feature kShip([](Routes& on) {
  on.request(10251, reform);
  on.request(10252, chooseLook);
  on.request(10287, transform);
});

}  // namespace
}  // namespace sandbox
