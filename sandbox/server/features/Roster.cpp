// The partner roster: details, the walking image and dismissals; and the partners of the strollers in town.

#include "sandbox/server/features/Roster.h"

#include <algorithm>
#include <vector>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Fights.h"
#include "sandbox/server/features/Friends.h"

namespace sandbox {
namespace {

constexpr int kFirstStroller = 200001;
/// Character ids start here; below are the ids of the player's own partners, whose tenths are no one.
constexpr int kFirstCharacterId = 1000;
constexpr int kDone = 0, kNoPartner = 2, kOtherError = 3, kPoorFavour = 4;
/// What a dismissal gives back: favour by quality, and an experience potion.
constexpr int kFavourPerQuality = 50, kReturnedItem = 2201;

/// The two partners of each of the six crews, none of them twice in one crew; the fifth crew has the giant.
constexpr int kSecondOfCrew[] = {1101, 1102, 1103, 1104, 1105, 1106};
constexpr int kThirdOfCrew[] = {1106, 1106, 1106, 1106, 1039, 1107};

/// The pieces that each of another player's partners wears, by its level and colour; their captains wear three
/// treasures too, for the treasure ranking's view.
void dress(std::vector<Partner>& partners) {
  for (Partner& partner : partners) {
    for (int part = 0; part < std::ssize(partner.pieces); ++part) {
      partner.pieces[part] = {partner.id * 10 + part, 3001 + part, partner.quality, partner.level / 2};
    }
  }
  partners.front().treasures = {{1, 9121}, {3, 9320}, {4, 9411}};
}

/// A sailor of the arena's ladder: his card's captain, and behind him his four in the line-up's other places, each a
/// level or two below the one before.
std::vector<Partner> ladderPartners(int characterId, const LadderSailor& sailor) {
  static constexpr int kPlaces[] = {2, 4, 5, 7};
  static constexpr int kSkills[] = {2004, 2002, 2003, 2005};
  std::vector<Partner> partners{{.id = characterId * 10,
                                 .templateId = sailor.look,
                                 .level = sailor.level,
                                 .quality = sailor.quality,
                                 .skill = 2001}};
  for (std::size_t i = 0; i < sailor.crew.size(); ++i) {
    partners.push_back({.id = characterId * 10 + 1 + int(i),
                        .templateId = sailor.crew[i],
                        .level = std::max(1, sailor.level - 2 - 2 * int(i)),
                        .quality = std::max(1, sailor.quality - int(i % 2)),
                        .skill = kSkills[i],
                        .slot = kPlaces[i]});
  }
  dress(partners);
  return partners;
}

}  // namespace

/// Another player's main character and his partners; their record ids are the player's id, times ten, plus their
/// place in the list.
/// The strollers come first, each with a crew of its own; the others share the six crews. A sailor whom the friend
/// lists know leads with the figure that he shows there and in town, at the level that they show. A sailor of the
/// arena's ladder leads with the captain of his card, at its level and colour, and four partners of his own follow.
/// A player of the island war leads with the captain that the list to attack shows, at its level and colour.
std::vector<Partner> partnersOf(int characterId, std::optional<int> ranked) {
  if (const auto laddered = ladderSailor(characterId)) return ladderPartners(characterId, *laddered);
  const int n = ((characterId - kFirstStroller) % 6 + 6) % 6;
  const Sailor* sailor = findSailor(characterId);
  const Islander* warring = islander(characterId);
  // The captain is at the level that the friend lists, the rankings or the island war give him; his partners follow a
  // little below.
  const int level = ranked ? *ranked : sailor ? sailor->level : warring ? warring->level : 40 + 3 * n;
  std::vector<Partner> partners{
      {.id = characterId * 10,
       .templateId = sailor    ? sailor->look
                     : warring ? warring->look
                               : 1001 + n % 6,
       .level = level,
       .quality = warring ? warring->quality : 1 + n % 6,
       .skill = 2001},
      {.id = characterId * 10 + 1,
       .templateId = kSecondOfCrew[n],
       .level = std::max(1, level - 2),
       .quality = 2 + n % 5,
       .skill = 2004,
       .slot = 2},
      {.id = characterId * 10 + 2,
       .templateId = kThirdOfCrew[n],
       .level = std::max(1, level - 10 - 2 * n),
       .quality = 3,
       .skill = 2002,
       .slot = 5},
  };
  dress(partners);
  return partners;
}

namespace {

std::optional<Partner> strollerPartner(int partnerId, std::optional<int> ranked = std::nullopt) {
  if (!isOtherPlayer(partnerId / 10)) return std::nullopt;
  for (const Partner& partner : partnersOf(partnerId / 10, ranked)) {
    if (partner.id == partnerId) return partner;
  }
  return std::nullopt;
}

/// The power of another player's partner by its level and quality.
int powerByLevel(const Partner& partner) { return 900 * partner.quality + 40 * partner.level; }

/// The strongest of the partners by that power; the captain, who comes first, among equals.
std::vector<Partner>::const_iterator strongestOf(const std::vector<Partner>& partners) {
  return std::ranges::max_element(partners, {}, powerByLevel);
}

/// The powers that the partner list and the details show of another player's partners. A ranked player's strongest
/// partner has the power of his row in the partner ranking, and the others stay below it, so that his partners and
/// the row tell one story.
std::vector<int> shownPowers(Player& player, int characterId, const std::vector<Partner>& partners) {
  std::vector<int> powers;
  for (const Partner& partner : partners) powers.push_back(powerByLevel(partner));
  const std::optional<int> ranked = rankedPartnerPower(player, characterId);
  if (!ranked || partners.empty()) return powers;
  const auto strongest = std::size_t(strongestOf(partners) - partners.begin());
  for (std::size_t i = 0; i < powers.size(); ++i) {
    powers[i] = i == strongest ? *ranked : std::clamp(powers[i], 1, std::max(1, *ranked - 100 * int(i + 1)));
  }
  return powers;
}

/// The full detail of a partner: figures from its level and quality, one speed attribute and three rates.
Body detail(const Player& player, const Partner& partner, int owner, int power) {
  const int level = partner.level, quality = partner.quality;
  Body body = Body()
                  .u32(partner.id, partner.templateId, level)
                  .u64(experienceAt(player, level) + partner.experience)
                  .u32(quality, power, partner.skill, partner.slot, owner)
                  .u32(30 * level + 20 * quality, 12 * level, 18 * level, 200 * level);
  body.u32(4).u32(9, 40 * level, 13, 90 + level, 14, 1250 * quality, 21, 8000);
  body.u32(partner.pieces.size());
  for (const Piece& piece : partner.pieces) body.u32(piece.id, piece.itemId);
  return body.u32(0).u32(0).u32(partner.templateId);
}

void sendDetail(Player& player, Request& request) {
  request.skip(4);
  const int owner = request.u32(), partnerId = request.u32();
  const Character& character = player.state<Character>();
  const Body head = Body().u32(Player::kSerial, owner);
  if (owner == Player::kCharacterId) {
    const auto partner = std::ranges::find(character.partners, partnerId, &Partner::id);
    if (partner == character.partners.end()) return request.reply(Body(head).u32(1));
    return request.reply(Body(head).u32(kDone).append(detail(player, *partner, owner, powerByLevel(*partner))));
  }
  if (!isOtherPlayer(strollerOf(partnerId))) return request.reply(Body(head).u32(1));
  const int whose = strollerOf(partnerId);
  const std::vector<Partner> partners = partnersOf(whose, rankedLevel(player, whose));
  const auto partner = std::ranges::find(partners, partnerId, &Partner::id);
  if (partner == partners.end()) return request.reply(Body(head).u32(1));
  const int power = shownPowers(player, whose, partners).at(std::size_t(partner - partners.begin()));
  request.reply(Body(head).u32(kDone).append(detail(player, *partner, owner, power)));
}

/// The walking image: its price and currency are the template's.
void setWalkingImage(Player& player, Request& request) {
  request.skipHead();
  const int imageId = request.u32(), partnerId = request.u32();
  Character& character = player.state<Character>();
  const Body head = Player::head();
  const auto partner = std::ranges::find(character.partners, partnerId, &Partner::id);
  if (partner == character.partners.end()) return request.reply(Body(head).u32(kNoPartner));
  const Row& row = player.sheet("MonsterSystem_PartnerTemp").row(partner->templateId);
  const int cost = partner == character.partners.begin() ? 0 : row.number("ChangePartner_Cost");
  std::int64_t* currency = &character.favour;
  switch (row.number("ChangePartner_CostType")) {
    case 1:
      currency = &character.silver;
      break;
    case 2:
    case 6:
      currency = &character.gold;
      break;
    case 7:
      currency = &character.giftGold;
      break;
    default:
      break;
  }
  if (*currency < cost) return request.reply(Body(head).u32(kPoorFavour));
  *currency -= cost;
  request.reply(Body(head)
                    .u32(kDone, partnerId, imageId)
                    .u64(character.silver, character.gold, character.giftGold, character.favour));
}

void dismiss(Player& player, Request& request) {
  request.skipHead();
  const int partnerId = request.u32();
  Character& character = player.state<Character>();
  auto& partners = character.partners;
  const auto partner = std::ranges::find(partners, partnerId, &Partner::id);
  if (partner == partners.end()) return request.reply(Player::head().u32(kNoPartner));
  if (partner == partners.begin()) return request.reply(Player::head().u32(kOtherError));
  character.favour += kFavourPerQuality * partner->quality;
  partners.erase(partner);
  const Stack returned = character.addItem(kReturnedItem, 1);
  request.reply(Player::head()
                    .u32(kDone, partnerId)
                    .u64(character.favour, character.orangeFavour)
                    .u32(1)
                    .append(returned.record()));
}

const Feature kRoster([](Routes& on) {
  on.request(10165, sendDetail);
  on.request(10168, dismiss);
  on.request(10276, setWalkingImage);
});

}  // namespace

bool isOtherPlayer(int characterId) { return characterId >= kFirstCharacterId && characterId != Player::kCharacterId; }

Body strollerPartners(Player& player, int characterId) {
  const std::vector<Partner> partners = partnersOf(characterId, rankedLevel(player, characterId));
  const std::vector<int> powers = shownPowers(player, characterId, partners);
  Body body = Body().u32(kDone).u32(1, partners.front().skill).u32(partners.size());
  for (std::size_t i = 0; i < partners.size(); ++i) {
    const Partner& partner = partners[i];
    body.u32(partner.slot, partner.id, partner.templateId, partner.level, partner.quality, partner.skill, partner.slot,
             characterId)
        .u64(experienceAt(player, partner.level) + partner.experience)
        .u32(0, powers[i], 0, 0)
        .append(partner.treasures.empty() ? Body().u32(1, partner.id, characterId, 1, 0)  // one treasure slot, empty
                                          : partner.treasureEntries(characterId))
        .u32(partner.templateId)
        .u32(0);
  }
  return body.u32(0);
}

Partner strongestPartnerOf(Player& player, int characterId) {
  const std::vector<Partner> partners = partnersOf(characterId, rankedLevel(player, characterId));
  return *strongestOf(partners);
}

std::optional<Body> strollerEquipment(int partnerId) {
  const auto partner = strollerPartner(partnerId);
  if (!partner) return std::nullopt;
  return partner->equipment();
}

}  // namespace sandbox
