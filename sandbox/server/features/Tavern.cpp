// The tavern: partner states, drinking bouts and their drinks, banquets and hires.
#include <vector>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Tasks.h"

namespace sandbox {
namespace {

constexpr int kLocked = 0, kOpen = 1, kHired = 2;
constexpr int kTooPoor = 2, kTooLittleFavour = 2;

/// One for each connection: the drinks left in the bout, and how many drinks were served so far.
struct Tavern {
  int drinksLeft = 0;
  int served = 0;
  std::int64_t orangeFavour = 0;
};

bool holds(const Character& character, int templateId) {
  for (const Partner& partner : character.partners) {
    if (partner.templateId == templateId) return true;
  }
  return false;
}

/// Open from the level of its first condition on; a second condition (a cleared stage) keeps it locked here.
int stateOf(const Character& character, const Row& offer) {
  if (holds(character, offer.number("Partner_ID"))) return kHired;
  const std::string condition = offer.text("Condition");
  if (condition.find(';') != std::string::npos) return kLocked;
  const int level = std::stoi(condition.substr(condition.find(':') + 1));
  return character.level >= level ? kOpen : kLocked;
}

void listStates(Player& player, Request& request) {
  const Character& character = player.state<Character>();
  const auto& offers = player.sheet("RecruitSystem_PartnerShop").rows();
  Body body = Player::head().u32(0, offers.size());
  for (const Row& offer : offers) body.u32(offer.number("Partner_ID"), stateOf(character, offer));
  request.reply(body);
  // The room asks for its states each time it is entered.
  player.state<Tasks>().countVisit(player, Tasks::kTavernVisitTask);
}

const Row& settings(const Player& player) { return player.sheet("RecruitSystem_RecruitConfig").row(1); }

/// A bout that is not over goes on, free, at the drink where it stopped.
void startBout(Player& player, Request& request) {
  Character& character = player.state<Character>();
  Tavern& tavern = player.state<Tavern>();
  if (tavern.drinksLeft == 0) {
    const int cost = settings(player).number("NormalPersuade_Cost");
    if (character.silver < cost) return request.reply(Player::head().u32(3));
    character.silver -= cost;
    tavern.drinksLeft = settings(player).number("NormalPersuade_Count");
  }
  request.reply(Player::head()
                    .u32(0, tavern.drinksLeft, 3, 120, 260, 40)
                    .u64(character.silver, character.gold, character.giftGold));
}

/// Every third ordinary drink is refused and half of its share comes back; the gold drink is always liked.
void serveDrink(Player& player, Request& request) {
  request.skipHead();
  const bool gold = request.u32() == 1;
  Character& character = player.state<Character>();
  Tavern& tavern = player.state<Tavern>();
  const Row& config = settings(player);
  if (gold) {
    const int price = config.number("SuccessPersuade_Cost");
    if (character.gold + character.giftGold < price) return request.reply(Player::head().u32(kTooPoor));
    character.gold -= price;
  }
  const bool liked = gold || ++tavern.served % 3 != 0;
  const int favour = liked ? 20 + 5 * tavern.drinksLeft : 0;
  if (liked) {
    character.favour += favour;
    --tavern.drinksLeft;
  } else {
    character.silver += std::int64_t(config.number("NormalPersuade_Cost")) * config.number("NormalPersuade_Payout") /
                        100000 / config.number("NormalPersuade_Count");
    tavern.drinksLeft = 0;
  }
  request.reply(
      Player::head().u32(0, favour).u64(character.silver, character.gold, character.favour, character.giftGold));
}

/// Each bout of the banquet: two guests like the drink and the third refuses it, but for every fifth bout.
void holdBanquet(Player& player, Request& request) {
  request.skipHead();
  const bool sumptuous = request.u32() == 1;
  Character& character = player.state<Character>();
  Tavern& tavern = player.state<Tavern>();
  const Row& config = settings(player);
  const int bouts = config.number("AllPersuade_Times"), guests = config.number("NormalPersuade_Count");
  character.silver -= std::int64_t(config.number("NormalPersuade_Cost")) * bouts;
  if (sumptuous) character.gold -= std::int64_t(config.number("SuccessPersuade_Cost")) * bouts * 3;
  std::vector<int> gains;
  for (int bout = 0; bout < bouts; ++bout) {
    for (int guest = 0; guest < guests; ++guest) {
      const bool refused = !sumptuous && guest == guests - 1 && bout % 5 != 4;
      gains.push_back(refused ? 0 : 10 + guest * 5);
      if (refused) break;
    }
  }
  Body body = Player::head().u32(0).u64(character.silver, character.gold, character.favour).u32(gains.size());
  for (const int gain : gains) {
    body.u32(gain);
    character.favour += gain;
  }
  if (sumptuous) tavern.orangeFavour += 30;
  request.reply(body.u64(character.giftGold, tavern.orangeFavour));
}

void hire(Player& player, Request& request) {
  request.skipHead();
  const int templateId = request.u32();
  Character& character = player.state<Character>();
  const auto& offers = player.sheet("RecruitSystem_PartnerShop").rows();
  const Row* offer = nullptr;
  for (const Row& row : offers) {
    if (row.number("Partner_ID") == templateId) offer = &row;
  }
  if (!offer || stateOf(character, *offer) != kOpen) return request.reply(Player::head().u32(3));
  if (character.favour < offer->number("Price")) return request.reply(Player::head().u32(kTooLittleFavour));
  character.favour -= offer->number("Price");
  const Partner& partner = character.addPartner(player, templateId, offer->number("Quality"));
  request.reply(Player::head()
                    .u32(0)
                    .u64(character.favour, player.state<Tavern>().orangeFavour)
                    .u32(offer->number("ID"), partner.id, partner.templateId, partner.level, partner.quality,
                         partner.skill, 0, Player::kCharacterId)
                    .u64(0)
                    .u32(0, 0, 0, 0, 0, 0));
}

const Feature kTavern([](Routes& on) {
  on.request(10215, listStates);
  on.request(10216, holdBanquet);
  on.request(10217, startBout);
  on.request(10218, serveDrink);
  on.request(10219, hire);
});

}  // namespace
}  // namespace sandbox
