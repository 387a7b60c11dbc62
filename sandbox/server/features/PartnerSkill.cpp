// Partner management: the rank-up (10176) and the inheritance of experience (10177).

#include <algorithm>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

// Two names share the value 3 because they answer different requests: `kTooPoor` the rank-up,
// `kNotAllowed` the inheritance.
constexpr int kDone = 0, kNoPartner = 2, kTooPoor = 3, kTopRank = 4, kNotAllowed = 3;
constexpr int kFavour = 3, kTopQuality = 6;

// The pointer leads into the character's own list, so changes made through it last. An unknown id
// gives null, which both handlers check first.
Partner* find(Character& character, int id) {
  const auto partner = std::ranges::find(character.partners, id, &Partner::id);
  return partner == character.partners.end() ? nullptr : &*partner;
}

// A partner stores only the progress within its level; adding the level's threshold makes partners
// of different levels comparable.
std::int64_t total(const Player& player, const Partner& partner) {
  return experienceAt(player, partner.level) + partner.experience;
}

/// The highest level that a total reaches.
int levelOf(const Player& player, std::int64_t experience) {
  // All rows are scanned, so their order in the sheet does not matter, and the result is 1 if no
  // threshold is reached.
  int level = 1;
  for (const Row& row : player.sheet("MonsterSystem_UpgradeExp").rows()) {
    if (row.number("Exp") <= experience) level = std::max(level, row.number("Level"));
  }
  return level;
}

/// The detail of a partner with its base figures.
Body detail(const Player& player, const Partner& partner) {
  // These figures come from level and quality alone: level 10 at quality 2 gives 900 * 2 + 40 * 10
  // = 2200 for the second one below.
  const int level = partner.level, quality = partner.quality;
  return Body()
      .u32(partner.id, partner.templateId, level)
      .u64(total(player, partner))
      .u32(quality, 900 * quality + 40 * level, partner.skill, partner.slot, Player::kCharacterId)
      .u32(30 * level + 20 * quality, 12 * level, 18 * level, 200 * level)
      .u32(1, 13, 90 + level)  // one attribute: the speed
      .u32(0, partner.inherited, 0, partner.templateId);
}

void rankUp(Player& player, Request& request) {
  request.skipHead();
  const int id = request.u32();
  Character& character = player.state<Character>();
  Partner* partner = find(character, id);
  const Body head = Player::head().u32(id);
  // Each refusal appends to a copy of the head, and nothing has been spent or changed by then.
  if (!partner) return request.reply(Body(head).u32(kNoPartner));
  if (partner->quality >= kTopQuality) return request.reply(Body(head).u32(kTopRank));
  // The row of the quality to be reached sets the terms: template 12 at quality 2 reads "12_3".
  // The check for the top quality has to come before this lookup.
  const std::string key = std::to_string(partner->templateId) + "_" + std::to_string(partner->quality + 1);
  const Row& next = player.sheet("MonsterSystem_PartnerGrowthRate").row(key);
  const int cost = next.number("Cost_Favorable");
  // Only favour is spent here; orange favour is not kept by the sandbox and never suffices.
  if (next.number("CurrentType") != kFavour || partner->level < next.number("Partner_LvUp") ||
      character.favour < cost) {
    return request.reply(Body(head).u32(kTooPoor));
  }
  character.favour -= cost;
  ++partner->quality;
  request.reply(Body(head)
                    .u32(kDone)
                    .u64(character.silver, character.gold)
                    .append(detail(player, *partner))
                    .u64(character.giftGold, character.favour, 0)
                    .u32(0));
}

void giveExperience(Player& player, Request& request) {
  request.skipHead();
  const int giverId = request.u32(), receiverId = request.u32();
  Character& character = player.state<Character>();
  Partner* giver = find(character, giverId);
  Partner* receiver = find(character, receiverId);
  if (!giver || !receiver) return request.reply(Player::head().u32(kNoPartner));
  // Both totals are taken before anything changes; `had` is needed again for the gain in the
  // reply.
  const std::int64_t given = total(player, *giver), had = total(player, *receiver);
  // A partner gives only once, and only to one with a smaller total. This also refuses a partner
  // named as its own receiver, since the totals are then equal.
  if (giver->inherited || given <= had) return request.reply(Player::head().u32(kNotAllowed));
  const std::int64_t now = had + given;
  // No partner outgrows the character.
  receiver->level = std::min(levelOf(player, now), character.level);
  // The level must be set first, as both thresholds depend on it. The total stops one point short
  // of the next level: with thresholds 1000 and 1200 and the level held at 10, a total of 1500
  // leaves min(1500, 1199) - 1000 = 199.
  receiver->experience =
      std::min(now, experienceAt(player, receiver->level + 1) - 1) - experienceAt(player, receiver->level);
  giver->level = 1;
  giver->experience = 0;
  giver->inherited = 1;
  // The last value is the gain after the cap, which can be less than what the giver lost.
  request.reply(Player::head()
                    .u32(kDone, giverId)
                    .u64(total(player, *giver))
                    .u32(receiverId)
                    .u64(total(player, *receiver), total(player, *receiver) - had));
}

const Feature kPartnerSkill([](Routes& on) {
  on.request(10176, rankUp);
  on.request(10177, giveExperience);
});

}  // namespace
}  // namespace sandbox
