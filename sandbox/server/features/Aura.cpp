// The aura: practice points turned into a style's experience, a level gained, a style reset. Success is 1 here.
#include <algorithm>
#include <map>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

// Each reply carries one of these after the partner and the style. At the top level convert
// answers kTopReached, while levelUp answers kTooPoorInPractice.
constexpr int kDone = 1, kTooPoorInPractice = 7, kNoSilver = 8, kNoTupo = 9, kTopReached = 6, kVipTooLow = 5,
              kNoAura = 4;
constexpr int kTopLevel = 10, kResetVip = 4, kResetGold = 50;

/// One for each connection: each partner's styles. The breakthrough points are the character's.
struct Aura {
  struct Style {
    int level = 0, experience = 0;
  };
  // Keyed by partner, then style. The handlers look up with operator[], so a pair not seen before
  // starts at level 0 with no experience.
  std::map<std::pair<int, int>, Style> styles;
};

// The row key is style * 1000 + level, so style 3 at level 4 is row 3004. The clamp keeps level +
// 1 inside the table: at level 10 the next row is 3010 again, which lets levelUp fetch it before
// testing for the top.
const Row& levelRow(const Player& player, int style, int level) {
  return player.sheet("GangjinSystem_GangjinTemp").row(style * 1000 + std::clamp(level, 1, kTopLevel));
}

struct Asked {
  int partner = 0, style = 0;
};

Asked readAsked(Request& request) {
  request.skipHead();
  Asked asked;
  asked.partner = request.u32();
  asked.style = request.u32();
  return asked;
}

Body head(const Asked& asked, int result) { return Player::head().u32(asked.partner, asked.style, result); }

void convert(Player& player, Request& request) {
  const Asked asked = readAsked(request);
  const int amount = request.u32();
  Character& character = player.state<Character>();
  Aura::Style& style = player.state<Aura>().styles[{asked.partner, asked.style}];
  if (style.level >= kTopLevel) return request.reply(head(asked, kTopReached));
  // The whole amount must be held, even when less of it is taken below.
  if (amount <= 0 || character.practice < amount) return request.reply(head(asked, kTooPoorInPractice));
  const int missing = levelRow(player, asked.style, style.level + 1).number("LvCost_Experience") - style.experience;
  // Takes no more than the next level still needs: with 300 missing, an amount of 500 costs 300
  // practice. A full style takes 0 and still answers kDone; the level itself rises only in
  // levelUp.
  const int taken = std::min(amount, std::max(missing, 0));
  character.practice -= taken;
  style.experience += taken;
  request.reply(head(asked, kDone).u64(character.practice).u32(style.experience));
}

void levelUp(Player& player, Request& request) {
  const Asked asked = readAsked(request);
  Character& character = player.state<Character>();
  Aura& aura = player.state<Aura>();
  Aura::Style& style = aura.styles[{asked.partner, asked.style}];
  const Row& next = levelRow(player, asked.style, style.level + 1);
  if (style.level >= kTopLevel || style.experience < next.number("LvCost_Experience")) {
    return request.reply(head(asked, kTooPoorInPractice));
  }
  if (character.silver < next.number("Cost_Shayin")) return request.reply(head(asked, kNoSilver));
  if (character.tupo < next.number("Cost_Tupo")) return request.reply(head(asked, kNoTupo));
  // Paid only after every check has passed, so a refusal costs nothing.
  character.silver -= next.number("Cost_Shayin");
  character.tupo -= next.number("Cost_Tupo");
  ++style.level;
  style.experience = 0;
  request.reply(head(asked, kDone).u64(character.silver, character.practice, character.tupo));
}

void reset(Player& player, Request& request) {
  const Asked asked = readAsked(request);
  Character& character = player.state<Character>();
  Aura& aura = player.state<Aura>();
  if (character.vipLevel < kResetVip) return request.reply(head(asked, kVipTooLow));
  Aura::Style& style = aura.styles[{asked.partner, asked.style}];
  if (style.level == 0) return request.reply(head(asked, kNoAura));
  // Refunds each level gained, from 1 to the current one: six tenths of its experience as
  // practice, all its tupo and half its silver. A level of 125 experience returns 125 * 6 / 10 =
  // 75. Multiplying first matters, as 6 / 10 alone is 0 in integers.
  for (int level = 1; level <= style.level; ++level) {
    const Row& row = levelRow(player, asked.style, level);
    character.practice += row.number("LvCost_Experience") * 6 / 10;
    character.tupo += row.number("Cost_Tupo");
    character.silver += row.number("Cost_Shayin") / 2;
  }
  character.gold -= kResetGold;
  // Also clears experience gathered towards the next level, which the loop does not refund.
  style = {};
  request.reply(
      head(asked, kDone).u64(character.practice, character.tupo, character.silver, character.gold, character.giftGold));
}

const Feature kAura([](Routes& on) {
  on.request(10357, levelUp);
  on.request(10358, reset);
  on.request(10359, convert);
});

}  // namespace
}  // namespace sandbox
