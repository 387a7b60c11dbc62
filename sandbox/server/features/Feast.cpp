// The feast: the seven foods, and feasts that the lever pays in free feedings or silver, the batch in silver; each
// wins one food, several or none as the script says.
#include "sandbox/server/features/Feast.h"

#include <algorithm>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

// Result codes of a feeding, written right after the head.
constexpr int kOk = 0, kTooPoor = 2;
// Feast::foods keeps this order, and feed() picks gainers by index in it, not by id: index 1 is
// food 9.
constexpr int kFoodIds[] = {4, 9, 10, 11, 12, 13, 19};
/// The loss's refund, and the experience that a food gains.
constexpr std::int64_t kRefund = 1000, kGain = 120;

// Shared by the list and the feeding reply, so that a food has the same layout in both.
Body foodRecord(const Feast::Food& food) {
  return Body().u32(Player::kCharacterId, food.id, food.level).u64(food.experience);
}

/// The level that a food's experience has reached.
int levelOf(Player& player, const Feast::Food& food) {
  // Takes the highest level whose cost is reached, whatever the order of the rows. A food short of
  // each cost stays at 1.
  int level = 1;
  for (const Row& row : player.sheet("FoodSystem_PropertyUpgradeConfig").where("Property_Type", food.id)) {
    if (food.experience >= row.number("PropertyUpgarade_Cost")) level = std::max(level, row.number("Property_Lv"));
  }
  return level;
}

void sendFoods(Player& player, Request& request) {
  const Feast& feast = player.state<Feast>();
  Body body = Player::head().u32(0, feast.freeFeedings, feast.foods.size());
  for (const auto& food : feast.foods) body.append(foodRecord(food));
  request.reply(body);
}

// Mode 0 is a single feeding and any other mode the batch. The price is settled first, then the
// outcome, then the gains, so that the reply carries the new totals.
void feed(Player& player, Request& request) {
  request.skipHead();
  const int mode = request.u32();
  Feast& feast = player.state<Feast>();
  Character& character = player.state<Character>();
  const Row& config = player.sheet("FoodSystem_FoodConfig").row(1);
  const bool free = mode == 0 && feast.freeFeedings > 0;
  // Only a single feeding can be free; the batch pays Pay_Cost times Pay_Count and leaves the free
  // feedings alone.
  const std::int64_t price =
      free ? 0 : std::int64_t(config.number("Pay_Cost")) * (mode == 0 ? 1 : config.number("Pay_Count"));
  // Refuses before anything changes, script included. The reply keeps the fields of a successful
  // one, with no refund and no gainers.
  if (character.silver < price) {
    return request.reply(Player::head()
                             .u32(kTooPoor, feast.freeFeedings)
                             .u64(character.silver, character.gold)
                             .u32(1)
                             .u64(0)
                             .u32(0, 0)
                             .u64(character.giftGold)
                             .u32(0, 0));
  }
  character.silver -= price;
  if (free) --feast.freeFeedings;
  Feast::Outcome outcome = mode == 0 ? Feast::Outcome::OneFood : Feast::Outcome::SeveralFoods;
  // A scripted outcome overrides the one that the mode implies, so a single feeding can also win
  // several foods.
  if (!feast.script.empty()) {
    outcome = feast.script.front();
    feast.script.pop_front();
  }
  std::vector<int> gainers;
  int bonusKind = 0;
  std::int64_t refund = 0;
  if (outcome == Feast::Outcome::OneFood) {
    // Bonus kind 5: all three reels on the second picture, the second food gains.
    bonusKind = 5;
    gainers = {1};
  } else if (outcome == Feast::Outcome::SeveralFoods) {
    bonusKind = 15;
    for (int n = 0; n < std::ssize(feast.foods); ++n) gainers.push_back(n);
  } else {
    // A free feeding cost nothing, so its loss refunds nothing.
    refund = free ? 0 : kRefund;
    character.silver += refund;
  }
  Body changed;
  for (const int index : gainers) {
    Feast::Food& food = feast.foods.at(std::size_t(index));
    food.experience += kGain * (mode == 0 ? 1 : config.number("Pay_Count"));
    // The level must follow the new experience before the record is written, or the reply would
    // show the old one.
    food.level = levelOf(player, food);
    changed.append(foodRecord(food));
  }
  request.reply(Player::head()
                    .u32(kOk, feast.freeFeedings)
                    .u64(character.silver, character.gold)
                    .u32(1)
                    .u64(refund)
                    .u32(bonusKind, gainers.size())
                    .append(changed)
                    .u64(character.giftGold)
                    .u32(0, 0));
}

const Feature kFeast([](Routes& on) {
  on.request(10209, sendFoods);
  on.request(10208, feed);
});

}  // namespace

Feast::Feast(const Player& /*player*/) {
  int n = 0;
  for (const int id : kFoodIds) {
    // n is raised first, so the levels run 2, 3, 4, 1, 2, 3, 4. The first food starts with 1 * 1 *
    // 100 + 20 = 120 experience, the seventh with 3 * 3 * 100 + 140 = 1040.
    const int level = 1 + ++n % 4;
    foods.push_back({id, level, std::int64_t(level - 1) * (level - 1) * 100 + 20 * n});
  }
}

}  // namespace sandbox
