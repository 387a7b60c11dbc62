// The military rank, its daily salary, and the state of the day's rewards.

#include <algorithm>
#include <string>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/SignIn.h"

namespace sandbox {
namespace {

// The types that stand before the colon in `Rank_Bouns`; `claim` passes over other types.
constexpr int kSilverReward = 1, kTrainingReward = 16;

/// Whether the rank's salary waits today.
struct Salary {
  // Set by `claim` when it pays; `pushDailyState` reports a waiting salary only while this is
  // false and the rank is at least 1.
  bool claimed = false;
};

void pushDailyState(Player& player) {
  const bool waiting = !player.state<Salary>().claimed && player.state<Character>().rank >= 1;
  const SignIn& signIn = player.state<SignIn>();
  player.push(30214, Player::head().u32(signIn.dayReward, signIn.vipGift, waiting ? 1 : 0, signIn.day));
}

void promote(Player& player, Request& request) {
  request.skipHead();
  const int wanted = request.u32();
  Character& character = player.state<Character>();
  const Sheet& ranks = player.sheet("RankSystem_RankConfig");
  const bool known = ranks.has(std::to_string(wanted));
  // Only the very next rank can be taken, and `known` is tested first so that the row is read only
  // if it exists. Prestige is a threshold and is not spent.
  const bool promoted = known && wanted == character.rank + 1 &&
                        character.prestige >= ranks.row(std::to_string(wanted)).number("Prestige");
  if (promoted) character.rank = wanted;
  // A refusal carries the unchanged rank and the result 1.
  request.reply(Player::head().u32(character.rank, promoted ? 0 : 1).u64(character.prestige).u32(0, 0));
  if (promoted) player.push(30227, Player::head().u64(character.prestige).u32(character.rank));
}

/// The rank's salary as rewards: silver, then training points.
void claim(Player& player, Request& request) {
  Character& character = player.state<Character>();
  Salary& salary = player.state<Salary>();
  const Sheet& ranks = player.sheet("RankSystem_RankConfig");
  // The refusal gives result 1 and a count of 0, with no rewards after it.
  if (salary.claimed || !ranks.has(std::to_string(character.rank))) return request.reply(Player::head().u32(1, 0));
  salary.claimed = true;
  // The rewards are gathered apart because their count goes before them in the reply.
  Body rewards;
  int count = 0;
  const std::string bonus = ranks.row(std::to_string(character.rank)).text("Rank_Bouns");
  // Reads entries such as "1:500;16:20": 500 silver, then 20 training points. The last entry needs
  // no semicolon, since a failed search is cut to the text's length, and `at` then passes the end.
  for (std::size_t at = 0; at < bonus.size();) {
    const std::size_t end = std::min(bonus.find(';', at), bonus.size());
    const std::string entry = bonus.substr(at, end - at);
    // The first `stoi` stops at the colon, so it yields the type alone.
    const int type = std::stoi(entry), amount = std::stoi(entry.substr(entry.find(':') + 1));
    at = end + 1;
    if (type == kSilverReward) {
      rewards.u32(type, amount).u64(character.silver += amount);
    } else if (type == kTrainingReward) {
      rewards.u32(type, amount).u64(character.practice += amount);
    } else {
      // Skips the increment below, so that the count matches the rewards written.
      continue;
    }
    ++count;
  }
  request.reply(Player::head().u32(0, count).append(rewards));
}

const Feature kPlayerInfo([](Routes& on) {
  on.request(10206, promote);
  on.request(10207, claim);
  on.request(10214, [](Player& player, Request&) { pushDailyState(player); });
});

}  // namespace
}  // namespace sandbox
