// The bag's sales, stacking and uses.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

constexpr int kSilverReward = 1, kExperienceReward = 3, kItemReward = 8;
/// The use of the items that a partner takes.
constexpr int kPartnerUse = 5;
constexpr int kUseDone = 0, kUseLevelTooLow = 3, kUsePartnerCondition = 7, kUseFailed = 1;
/// What a chest of the sandbox holds: silver, and rum. Other items give nothing.
constexpr int kChestType = 4;
constexpr int kChestSilver = 500, kChestRum = 2001, kChestRumCount = 2;
/// The condition type of a card that needs room for a partner; the sandbox never has room.
constexpr int kPartnerCountCondition = 78;

const Row* itemRow(const Player& player, int itemId) {
  const Sheet& items = player.sheet("ItemSystem_Item");
  return items.has(std::to_string(itemId)) ? &items.row(std::to_string(itemId)) : nullptr;
}

/// Takes up to `count` of the item from its stacks, and returns the stacks it changed as they are now.
std::vector<Stack> take(Character& character, int itemId, int count) {
  std::vector<Stack> changed;
  for (Stack& stack : character.bag) {
    if (stack.itemId != itemId || count == 0) continue;
    const int taken = std::min(stack.count, count);
    stack.count -= taken;
    count -= taken;
    changed.push_back(stack);
  }
  std::erase_if(character.bag, [](const Stack& stack) { return stack.count == 0; });
  return changed;
}

/// The experience that an item used on a partner gives, from its reward "type:amount"; none without an amount.
std::optional<int> experienceOf(const Row& item) {
  const std::string reward = item.text("Bouns");
  const std::size_t colon = reward.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const std::string amount = reward.substr(colon + 1);
  if (amount.empty() || amount.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(amount);
}

/// The reward list of experience items used on a partner, whose level follows its total up to the character's.
Body feedPartner(Player& player, int partnerId, int experience, int count) {
  Character& character = player.state<Character>();
  const auto partner = std::ranges::find(character.partners, partnerId, &Partner::id);
  const int gain = experience * count;
  if (partner == character.partners.end()) return Body().u32(0);
  std::int64_t total = experienceAt(player, partner->level) + partner->experience + gain;
  const Sheet& levels = player.sheet("MonsterSystem_UpgradeExp");
  while (partner->level < character.level && levels.has(std::to_string(partner->level + 1)) &&
         experienceAt(player, partner->level + 1) <= total) {
    ++partner->level;
  }
  partner->experience = total - experienceAt(player, partner->level);
  return Body().u32(1).u32(kExperienceReward, gain).u64(total).u32(partner->level);
}

int held(const Character& character, int itemId) {
  int count = 0;
  for (const Stack& stack : character.bag) count += stack.itemId == itemId ? stack.count : 0;
  return count;
}

Body records(const std::vector<Stack>& stacks) {
  Body body = Body().u32(stacks.size());
  for (const Stack& stack : stacks) body.append(stack.record());
  return body;
}

void sell(Player& player, Request& request) {
  request.skipHead();
  const int itemId = request.u32(), count = request.u32();
  Character& character = player.state<Character>();
  const Row* item = itemRow(player, itemId);
  const auto stack = std::ranges::find(character.bag, itemId, &Stack::itemId);
  if (!item || stack == character.bag.end() || held(character, itemId) < count || item->number("Sell_Price") <= 0) {
    return request.reply(40031, Player::head().u32(stack == character.bag.end() ? 0 : stack->id));
  }
  const std::vector<Stack> changed = take(character, itemId, count);
  character.silver += std::int64_t(item->number("Sell_Price")) * count;
  request.reply(Player::head()
                    .u32(itemId, count)
                    .u64(character.silver, character.gold)
                    .append(records(changed))
                    .u64(character.giftGold));
}

void stack(Player& player, Request& request) {
  request.skipHead();
  const int sourceId = request.u32(), targetId = request.u32();
  auto& bag = player.state<Character>().bag;
  const auto source = std::ranges::find(bag, sourceId, &Stack::id);
  const auto target = std::ranges::find(bag, targetId, &Stack::id);
  if (source == bag.end() || target == bag.end() || source == target) {
    return request.reply(Player::head().u32(sourceId, 0, 0, targetId, 0, 0));
  }
  target->count += std::exchange(source->count, 0);
  const Stack moved = *source, grown = *target;
  std::erase_if(bag, [](const Stack& each) { return each.count == 0; });
  request.reply(Player::head().u32(moved.id, moved.count, 0, grown.id, grown.count, 0));
}

/// The condition type of the first condition of an item's use.
int firstConditionType(const Player& player, const Row& item) {
  const std::string conditions = item.text("Use_Condition");
  const std::string id = conditions.substr(0, conditions.find(':'));
  const Sheet& sheet = player.sheet("MssionSystem_MissionConditionTemp");
  return !id.empty() && sheet.has(id) ? sheet.row(id).number("MissionCondition_Type") : 0;
}

void use(Player& player, Request& request) {
  request.skipHead();
  const int targetCharacter = request.u32(), targetPartner = request.u32();
  const int recordId = request.u32(), itemId = request.u32(), count = request.u32();
  Character& character = player.state<Character>();
  Body reply = Player::head().u32(targetCharacter, targetPartner, recordId, itemId);
  const Row* item = itemRow(player, itemId);
  const int usable = std::min(count, held(character, itemId));
  if (!item || usable <= 0) return request.reply(reply.u32(kUseFailed));
  if (item->number("Item_Level") > character.level) return request.reply(reply.u32(kUseLevelTooLow));
  if (firstConditionType(player, *item) == kPartnerCountCondition) {
    return request.reply(reply.u32(kUsePartnerCondition));
  }
  const bool onPartner = targetPartner != 0 && item->number("Bag_Use") == kPartnerUse;
  const std::optional<int> experience = onPartner ? experienceOf(*item) : std::nullopt;
  // An item for partners that names no experience is refused, and nothing is taken.
  if (onPartner && !experience) return request.reply(reply.u32(kUseFailed));
  const std::vector<Stack> changed = take(character, itemId, usable);
  if (onPartner) {
    return request.reply(reply.u32(kUseDone, usable)
                             .append(feedPartner(player, targetPartner, *experience, usable))
                             .append(records(changed)));
  }
  if (item->number("Item_Type") != kChestType)
    return request.reply(reply.u32(kUseDone, usable, 0).append(records(changed)));
  character.silver += std::int64_t(kChestSilver) * usable;
  const Stack rum = character.addItem(kChestRum, kChestRumCount * usable);
  reply.u32(kUseDone, usable, 2);
  reply.u32(kSilverReward, kChestSilver * usable).u64(character.silver);
  reply.u32(kItemReward, kChestRum, 0, kChestRumCount * usable).append(records({rum}));
  request.reply(reply.append(records(changed)));
}

const Feature kBag([](Routes& on) {
  on.request(10031, sell);
  on.request(10036, stack);
  on.request(10043, use);
});

}  // namespace
}  // namespace sandbox
