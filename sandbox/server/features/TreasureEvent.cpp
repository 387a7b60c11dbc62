// The treasure purchase event: purchases, the first of the day at half price, within a limit a day; and the boxes that
// the total of purchases unlocks.
#include <algorithm>
#include <string>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

// Sells treasures for gold and opens boxes from the running total of purchases. buy raises
// treasureToday and treasureTotal and sets the price and the limit by the first; claim compares
// the second with a box's row and spends none of it. Both work on the player's Character and run
// their checks before anything is paid or given, so a refusal leaves it as it was.
constexpr int kOk = 0, kNotMet = 2, kTooPoor = 3, kFailed = 3;
constexpr int kItemReward = 8;

// Changes the bag as well as writing the reward, so call it only once every check has passed.
Body itemReward(Character& character, int itemId, int count) {
  const Stack& stack = character.addItem(itemId, count);
  return Body().u32(kItemReward, itemId, 0, count).u32(1).append(stack.record());
}

void buy(Player& player, Request& request) {
  Character& character = player.state<Character>();
  const Row& config = player.sheet("ErnieBonus_TreasureConfig").row(1);
  // Integer division rounds the half down: a price of 25 becomes 12.
  const int price = character.treasureToday == 0 ? config.number("Price") / 2 : config.number("Price");
  int result = kOk;
  Body rewards;
  int count = 0;
  if (character.treasureToday >= config.number("Count_Limit")) {
    result = kNotMet;
  } else if (character.gold < price) {
    result = kTooPoor;
  } else {
    character.gold -= price;
    ++character.treasureToday, ++character.treasureTotal;
    const std::string prize = config.text("Item_ID");
    // The item id stands after the colon here, so "5:120" gives item 120; without a colon, npos +
    // 1 wraps to 0 and the whole text is the id.
    const auto colon = prize.find(':');
    rewards = itemReward(character, std::stoi(prize.substr(colon + 1)), 1);
    count = 1;
  }
  request.reply(Player::head()
                    .u32(result, character.treasureToday, character.treasureTotal)
                    .u64(character.silver, character.gold, character.giftGold)
                    .u32(count)
                    .append(rewards));
}

void claim(Player& player, Request& request) {
  request.skipHead();
  const int box = request.u32();
  Character& character = player.state<Character>();
  const auto& boxes = player.sheet("ErnieBonus_TreasureBonus");
  if (!boxes.has(std::to_string(box)) || std::ranges::count(character.treasureBoxes, box) > 0) {
    return request.reply(Player::head().u32(kFailed, box, 0));
  }
  const Row& row = boxes.row(box);
  if (character.treasureTotal < row.number("Count")) return request.reply(Player::head().u32(kNotMet, box, 0));
  const std::string reward = row.text("Bouns");
  // Here the id stands before the colon and the count after it: "120:5" gives five of item 120.
  const auto colon = reward.find(':');
  character.treasureBoxes.push_back(box);
  request.reply(
      Player::head()
          .u32(kOk, box, 1)
          .append(itemReward(character, std::stoi(reward.substr(0, colon)), std::stoi(reward.substr(colon + 1)))));
}

const Feature kTreasureEvent([](Routes& on) {
  on.request(10360, buy);
  on.request(10361, claim);
});

}  // namespace
}  // namespace sandbox
