// The draw activities: the two prize wheels, the jump game and the gold draw. Each request names its activity, and
// each activity has its rules here.
#include "sandbox/server/features/Draws.h"

#include <algorithm>
#include <cstdio>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/MarkupNames.h"

namespace sandbox {
namespace {

// Answers two requests, the state of an activity and one draw in it, for activities that Events
// has open. The jump game and the gold draw have functions of their own, and the wheels are
// handled in the draw request itself. Each activity keeps its own DrawState, made at first use,
// while the list of winners is shared. No draw is random: what it wins follows from fixed rows and
// from how many draws came before. On the wheels, free draws must be renewed before they are read,
// and the box chosen before anything is paid.
constexpr int kSpringWheel = 301, kFavourWheel = 302, kJumpGame = 303, kGoldDraw = 123;
constexpr int kNoActivity = 2, kNoMoney = 3, kNoSponsoredDraws = 5;
constexpr int kHelmet = 51003, kJumpBox = 3031;
// The coin type of gold, as a key of `spent` and in the sheet's CurrentType column.
constexpr int kGold = 6;
constexpr std::size_t kShownWinners = 8;

/// The prizes of the tier that the client shows, as the wheels' sheets give them.
int boxOf(int activity, const Character& character, const DrawState& state) {
  if (activity == kFavourWheel) return 3022;
  const auto spent = state.spent.find(kGold);
  // Gold already spent outranks the other tiers: after 50 paid spins at 20 the sum is 1000, and
  // the next spin is on box 3011 at 50.
  if (spent != state.spent.end() && spent->second >= 1000) return 3011;
  // This tier needs a free draw in hand, so it is never the one paid for.
  if (character.gold + character.giftGold >= 100 && state.freeNum >= 1) return 3012;
  return 3013;
}

int priceOf(int box) { return box == 3011 ? 50 : box == 3022 ? 30 : 20; }

/// A free draw comes back each interval, up to the limit.
void renew(Player& player, DrawState& state) {
  // Moves the clock by whole intervals, so the time begun is kept: with no free draw and a clock 7
  // hours old, two come back and 1 hour still counts. At the limit the clock stands still.
  while (state.freeNum < DrawState::kFreeLimit && player.nowMs() >= state.lastFree + DrawState::kFreeInterval) {
    ++state.freeNum;
    state.lastFree += DrawState::kFreeInterval;
  }
}

bool isOpen(Player& player, int activity) {
  // Both tests matter: the id must have rules here and be running. Callers ask this first, so no
  // state is made for an unknown id.
  return (activity == kSpringWheel || activity == kFavourWheel || activity == kJumpGame || activity == kGoldDraw) &&
         player.state<Events>().activities.contains(activity);
}

Body listOf(Player& player, int activity) {
  DrawState& state = player.state<Draws>().of(player, activity);
  renew(player, state);
  Body reply = Player::head().u32(activity, 0, state.draws, state.freeNum).u64(state.lastFree);
  reply.u32(state.spent.size());
  for (const auto& [coin, amount] : state.spent) reply.u32(coin, amount);
  const auto& winners = player.state<Draws>().winners;
  reply.u32(winners.size());
  for (const DrawWinner& winner : winners) reply.text(32, winner.name).u32(winner.quality, winner.prize);
  return reply;
}

void sendList(Player& player, Request& request) {
  request.skipHead();
  const int activity = request.u32();
  // The same layout as a list with no coins and no winners.
  if (!isOpen(player, activity)) return request.reply(Player::head().u32(activity, kNoActivity, 0, 0).u64(0).u32(0, 0));
  request.reply(listOf(player, activity));
}

/// The prize's reward as the result carries it; the character has it from now on.
Body rewardOf(Character& character, const std::string& bonus) {
  // Fields that the text lacks stay 0. For an item the first number is its id and the third its
  // count; the second is not used.
  int kind = 0, first = 0, second = 0, third = 0;
  std::sscanf(bonus.c_str(), "%d:%d,%d,%d", &kind, &first, &second, &third);
  if (kind == 8) {
    const Stack& stack = character.addItem(first, third);
    return Body().u32(kind, first, 0, third, 1).append(stack.record());
  }
  if (kind == 15) {
    character.vigour += first;
    return Body().u32(kind, first).u64(character.vigour);
  }
  // Every other kind, and a text that cannot be read, ends here as favour; the unreadable one adds
  // 0.
  character.favour += first;
  return Body().u32(17, first).u64(character.favour);
}

// Laid out as a result with nothing used and nothing won. The three purse amounts are 0 here, not
// what the character owns.
Body refusal(int activity, int result) { return Player::head().u32(activity, result, 0, 0).u64(0, 0, 0).u32(0, 0, 0); }

/// The price of the next jump paid in a coin: the first tier, in table order, whose threshold the jumps paid so far
/// have reached.
int jumpPrice(Player& player, int coin, std::int64_t paid) {
  for (const Row& row : player.sheet("ErnieBonus_ErnieBonus").rows()) {
    if (row.text("ActivityName") != "嘟嘟顶顶" || row.number("CurrentType") != coin) continue;
    int first = 0, from = 0, second = 0;
    // Both pairs write to `from`, so the second amount, when present, is the threshold. As the
    // first match wins, higher thresholds must come earlier in the sheet.
    std::sscanf(row.text("Condition").c_str(), "%d:%d;%d:%d", &first, &from, &second, &from);
    if (from <= paid) return row.number("Cost");
  }
  return 0;
}

/// A jump takes a helmet while the bag has one, else gold; it pays treasure-hunt coins.
void jump(Player& player, Request& request) {
  Character& character = player.state<Character>();
  DrawState& state = player.state<Draws>().of(player, kJumpGame);
  Body used;
  int usedCount = 0;
  const auto helmet = std::ranges::find_if(character.bag, [](const Stack& stack) { return stack.itemId == kHelmet; });
  // The count is tested because a used-up stack stays in the bag with 0 left.
  if (helmet != character.bag.end() && helmet->count > 0) {
    --helmet->count;
    ++state.spent[kHelmet];
    used.append(helmet->record());
    usedCount = 1;
  } else {
    const int price = jumpPrice(player, kGold, state.spent[kGold]);
    if (character.gold < price) return request.reply(refusal(kJumpGame, kNoMoney));
    character.gold -= price;
    // Counts the jump, not its price, since jumpPrice compares this number with thresholds in
    // jumps.
    ++state.spent[kGold];
  }
  ++state.draws;
  // Each jump wins the same row, 303101.
  const Body reward = rewardOf(character, player.sheet("ItemSystem_BoxData").row(kJumpBox * 100 + 1).text("Bonus"));
  Body reply = Player::head().u32(kJumpGame, 0, state.draws, 0);
  reply.u64(character.silver, character.gold, character.giftGold).u32(usedCount).append(used);
  request.reply(reply.u32(1).append(reward).u32(kJumpBox));
}

/// The gold draw: a fixed sequence of stakes and prizes, the n-th draw's row having the index n.
void goldDraw(Player& player, Request& request) {
  Character& character = player.state<Character>();
  DrawState& state = player.state<Draws>().of(player, kGoldDraw);
  for (const Row& row : player.sheet("ErnieBonus_ErnieBonus").rows()) {
    const std::string condition = row.text("Condition");
    // Only the last character counts, as one digit: a condition ending in 2 serves the third draw,
    // made when two are behind. From ten draws on no row can match.
    if (row.text("ActivityName") != "琥珀镇" || condition.empty() || condition.back() - '0' != state.draws) continue;
    const int cost = row.number("Cost");
    if (character.gold < cost) return request.reply(refusal(kGoldDraw, kNoMoney));
    const auto boxes = player.sheet("ItemSystem_BoxData").where("Box_ID", row.number("Bouns"));
    int kind = 0, prize = 0;
    if (!boxes.empty()) std::sscanf(boxes.front().text("Bonus").c_str(), "%d:%d", &kind, &prize);
    // The stake must be in hand even when the prize exceeds it; a stake of 100 with a prize of 150
    // leaves 50 more. Without a box row the prize is 0.
    character.gold += prize - cost;
    ++state.draws;
    Body reply = Player::head().u32(kGoldDraw, 0, state.draws, 0);
    reply.u64(character.silver, character.gold, character.giftGold).u32(0, 0, row.number("Bouns"));
    return request.reply(reply);
  }
  // Reached when the sequence has no row for the next draw.
  request.reply(refusal(kGoldDraw, kNoSponsoredDraws));
}

void spin(Player& player, Request& request) {
  request.skipHead();
  const int activity = request.u32();
  if (!isOpen(player, activity)) return request.reply(refusal(activity, kNoActivity));
  if (activity == kJumpGame) return jump(player, request);
  if (activity == kGoldDraw) return goldDraw(player, request);
  Character& character = player.state<Character>();
  DrawState& state = player.state<Draws>().of(player, activity);
  renew(player, state);
  // Chosen before the free draw or the gold is taken, as both decide the tier; the spin that
  // brings the sum to 1000 still belongs to the old box.
  const int box = boxOf(activity, character, state);
  if (state.freeNum > 0) {
    // At the limit the clock has stood still, so it restarts now; otherwise the old time could
    // bring the draw back at once.
    if (state.freeNum == DrawState::kFreeLimit) state.lastFree = player.nowMs();
    --state.freeNum;
  } else {
    const int price = priceOf(box);
    // Gift gold does not pay for a spin, though it counts towards the tier.
    if (character.gold < price) return request.reply(refusal(activity, kNoMoney));
    character.gold -= price;
    state.spent[kGold] += price;
  }
  // Steps of 5 round 12 rows meet each row once in 12 spins. On box 3013 the first three give
  // 301304, 301309 and 301302.
  const int prize = box * 100 + 1 + (state.draws++ * 5 + 3) % 12;
  const Body reward = rewardOf(character, player.sheet("ItemSystem_BoxData").row(prize).text("Bonus"));
  Body reply = Player::head().u32(activity, 0, state.draws, state.freeNum);
  reply.u64(character.silver, character.gold, character.giftGold).u32(0, 1).append(reward).u32(prize);
  auto& winners = player.state<Draws>().winners;
  // Newest first, so the one dropped past the limit is the oldest.
  winners.insert(winners.begin(), {character.name, 4, prize});
  if (winners.size() > kShownWinners) winners.pop_back();
  request.reply(reply);
}

const Feature kDraws([](Routes& on) {
  on.request(10297, sendList);
  on.request(10298, spin);
});

}  // namespace

DrawState& Draws::of(const Player& player, int activity) {
  const auto [entry, added] = activities.try_emplace(activity);
  // Only a new entry gets its clock set: one hour of the three has passed, so the next free draw
  // is two hours away.
  if (added) entry->second.lastFree = player.nowMs() - DrawState::kFreeInterval / 3;
  return entry->second;
}

Draws::Draws(Player& player)
    : winners{{"红胡子", 5, 301101},
              {markedOr(player, "<b>海鸥</b>", "海鸥"), 3, 301204},
              {"老杰克", 2, 301306},
              {"玛丽", 4, 302205}} {}

}  // namespace sandbox
