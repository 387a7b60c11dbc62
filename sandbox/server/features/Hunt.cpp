// The treasure hunt: teams of partners sent to hunt places, their slots, chances and rewards.
#include "sandbox/server/features/Hunt.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

// Answers the hunt requests 10312 to 10317 from the player's Hunt and Character states. A team is
// away while its mapType is above 0: startHunt spends a chance and sets the place, the start time
// and the buffs, and claim pays once huntLength has passed since that start, then sets mapType
// back to 0. saveTeam and startHunt turn away a team that is out. The Hunt constructor at the end
// sets up the teams that the handlers find through Hunt::team.
constexpr int kOk = 0, kNoTeam = 2, kBadSlot = 3, kTooPoor = 4;
// Result numbers mean something only within their own reply: 3 is a bad slot in buySlot, a bad
// place in startHunt and too early in claim.
constexpr int kBadPlace = 3, kNoChances = 4, kTooEarly = 3;
constexpr int kSilverReward = 1, kItemReward = 8;
constexpr int kChanceCosts = 13;
constexpr int kLocked = -1;

// An empty text gives no parts at all, and a separator at the end adds none: "a;b;" gives two
// parts, while "a;;b" gives three with an empty one in the middle.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

// Empty text counts as 0; text that does not begin with a number makes std::stoi throw.
int number(const std::string& text) { return text.empty() ? 0 : std::stoi(text); }

/// The last row of the place stands, as in the client.
std::optional<Row> placeRow(const Player& player, int mapType) {
  const auto rows = player.sheet("PirateHunt_HuntPlaceConfig").where("MapType", mapType);
  if (rows.empty()) return std::nullopt;
  return rows.back();
}

// The pointer leads into character.partners, so it holds only until that vector changes. An id
// without a record, such as the 0 of an open slot, gives null.
const Partner* partnerOf(const Character& character, int id) {
  for (const Partner& partner : character.partners) {
    if (partner.id == id) return &partner;
  }
  return nullptr;
}

/// "template,quality" conditions joined by ";", each met by some partner of the group.
bool met(const Character& character, const std::string& conditions, const std::vector<int>& group) {
  // Empty conditions leave the loop unentered and count as met, so a row may ask for a leader
  // alone. "12,3;15" needs a partner of template 12 with quality 3 or better and one of template
  // 15 with quality 0 or better.
  for (const std::string& condition : split(conditions, ';')) {
    const auto parts = split(condition, ',');
    if (parts.empty()) continue;
    const int templateId = number(parts[0]), quality = parts.size() > 1 ? number(parts[1]) : 0;
    const bool found = std::ranges::any_of(group, [&](int id) {
      const Partner* partner = partnerOf(character, id);
      return partner && partner->templateId == templateId && partner->quality >= quality;
    });
    if (!found) return false;
  }
  return true;
}

// The first slot is the leader and the rest are the partners, so the order of the slots decides
// which rows match. The team must have at least one slot, or begin() + 1 would pass the end.
std::vector<int> buffsOf(Player& player, const Hunt::Team& team) {
  const Character& character = player.state<Character>();
  const std::vector<int> leader(team.slots.begin(), team.slots.begin() + 1);
  const std::vector<int> others(team.slots.begin() + 1, team.slots.end());
  std::vector<int> buffs;
  for (const Row& row : player.sheet("PirateHunt_GroupBuffTemp").rows()) {
    if (met(character, row.text("PirateLeader"), leader) && met(character, row.text("Partners"), others)) {
      buffs.push_back(row.number("BuffID"));
    }
  }
  return buffs;
}

// Both lists go out behind their lengths, and the slots are sent raw, with 0 for open and -1 for
// locked.
Body teamBody(const Hunt::Team& team) {
  Body body = Body().u32(Player::kCharacterId, team.teamId, team.slots.size());
  for (const int slot : team.slots) body.u32(slot);
  body.u32(team.mapType).u64(team.startMs).u32(team.buffs.size());
  for (const int buff : team.buffs) body.u32(buff);
  return body;
}

// Works in milliseconds from the buffs stored at the start, not from the partners as they are now.
// Buffs of type 2 add up: a HuntTime of 3600000 with two of 600000 leaves 2400000.
std::int64_t huntLength(const Player& player, const Hunt::Team& team) {
  const auto place = placeRow(player, team.mapType);
  std::int64_t length = place ? place->number("HuntTime") : 0;
  for (const int buff : team.buffs) {
    const auto& sheet = player.sheet("PirateHunt_BuffTemp");
    if (!sheet.has(std::to_string(buff))) continue;
    const Row& row = sheet.row(buff);
    if (row.number("BuffType") == 2) length -= row.number("Buff_Value1");
  }
  return length;
}

void listTeams(Player& player, Request& request) {
  const Hunt& hunt = player.state<Hunt>();
  Body body = Player::head().u32(kOk, hunt.teams.size());
  // Out of order on purpose: the client sorts them.
  for (auto team = hunt.teams.rbegin(); team != hunt.teams.rend(); ++team) body.append(teamBody(*team));
  request.reply(body);
}

void buySlot(Player& player, Request& request) {
  request.skipHead();
  const int teamId = request.u32(), slotId = request.u32();
  Character& character = player.state<Character>();
  Hunt::Team* team = player.state<Hunt>().team(teamId);
  // Captures by reference, so the balances are read when the answer is sent: after a purchase they
  // show the gold already taken.
  const auto answer = [&](int result) {
    request.reply(Player::head().u32(teamId, slotId, result).u64(character.silver, character.gold, character.giftGold));
  };
  if (!team) return answer(kNoTeam);
  // Slot ids count from 1. The range must be tested before the slot is read, and a slot that is
  // open or filled is refused like one that does not exist.
  if (slotId < 1 || slotId > int(team->slots.size()) || team->slots[slotId - 1] != kLocked) return answer(kBadSlot);
  const auto& prices = player.sheet("PirateHunt_PirateGroupPriceTemp");
  // Prices are keyed by team and slot, as in "2_4" for the fourth slot of team 2; without such a
  // row the price is 0.
  const std::string key = std::to_string(teamId) + "_" + std::to_string(slotId);
  const int price = prices.has(key) ? prices.row(key).number("Price") : 0;
  if (character.gold < price) return answer(kTooPoor);
  character.gold -= price;
  team->slots[slotId - 1] = 0;
  answer(kOk);
}

void saveTeam(Player& player, Request& request) {
  request.skipHead();
  const int teamId = request.u32(), count = request.u32();
  Hunt& hunt = player.state<Hunt>();
  Hunt::Team* team = hunt.team(teamId);
  std::vector<int> slots;
  // Stops when the body runs out, however large the count; the short list then fails the size
  // comparison below.
  for (int n = 0; n < count && request.remaining() >= 4; ++n) slots.push_back(request.u32());
  if (!team || team->mapType > 0 || slots.size() != team->slots.size()) {
    return request.reply(Player::head().u32(teamId, 1, 0, 0));
  }
  // Collected before team->slots is overwritten, since the reply names the partners that left.
  // Going from 7, 8, 0 to 8, 9, 0 removes 7, and the test for id > 0 keeps open and locked slots
  // out of the list.
  std::vector<int> removed;
  for (const int id : team->slots) {
    if (id > 0 && std::ranges::find(slots, id) == slots.end()) removed.push_back(id);
  }
  // A partner stands in one team at a time: an id placed here is replaced by 0 in the other teams.
  for (Hunt::Team& other : hunt.teams) {
    if (other.teamId == teamId) continue;
    for (int& id : other.slots) {
      if (id > 0 && std::ranges::find(slots, id) != slots.end()) id = 0;
    }
  }
  team->slots = slots;
  Body body = Player::head().u32(teamId, kOk, slots.size());
  for (const int id : slots) body.u32(id);
  body.u32(removed.size());
  for (const int id : removed) body.u32(id);
  request.reply(body);
}

void startHunt(Player& player, Request& request) {
  request.skipHead();
  const int teamId = request.u32(), mapType = request.u32();
  Hunt& hunt = player.state<Hunt>();
  Hunt::Team* team = hunt.team(teamId);
  // Reads the team and the chances when called, so success reports the chance already spent and
  // the new start time. Buffs are listed on success alone; otherwise their count is 0.
  const auto answer = [&](int result) {
    Body body = Player::head().u32(teamId, mapType, result, hunt.chances);
    body.u64(team ? team->startMs : 0).u32(team && result == kOk ? team->buffs.size() : 0);
    if (team && result == kOk) {
      for (const int buff : team->buffs) body.u32(buff);
    }
    request.reply(body);
  };
  if (!team || team->mapType > 0) return answer(kNoTeam);
  const auto place = placeRow(player, mapType);
  if (!place || place->number("LvLimit") > player.state<Character>().level) return answer(kBadPlace);
  // Tested after the team and the place, and ahead of any change, so a refused start costs no
  // chance.
  if (hunt.chances <= 0) return answer(kNoChances);
  --hunt.chances;
  team->mapType = mapType;
  team->startMs = player.nowMs();
  // Fixed at the start; huntLength reads this list when the reward is claimed.
  team->buffs = buffsOf(player, *team);
  answer(kOk);
}

void claim(Player& player, Request& request) {
  request.skipHead();
  const int teamId = request.u32();
  Hunt::Team* team = player.state<Hunt>().team(teamId);
  Character& character = player.state<Character>();
  const auto answer = [&](int result, int count, const Body& rewards) {
    request.reply(Player::head().u32(teamId, result, team ? team->mapType : 0).u64(0).u32(count).append(rewards));
  };
  if (!team || team->mapType <= 0) return answer(kNoTeam, 0, {});
  if (player.nowMs() < team->startMs + huntLength(player, *team)) return answer(kTooEarly, 0, {});
  // Grows with the place: mapType 3 pays 1500. It has to be worked out before mapType is cleared
  // below.
  const int silver = 500 * team->mapType;
  character.silver += silver;
  Body rewards = Body().u32(kSilverReward, silver).u64(character.silver);
  const std::string drops = placeRow(player, team->mapType)->text("DropDisplay");
  // Of the comma-separated drops, the first one is given.
  const int itemId = number(split(drops, ',').front());
  const Stack& stack = character.addItem(itemId, 1);
  rewards.u32(kItemReward, itemId, 0, 1).u32(1).append(stack.record());
  // The silver is credited while its entry is written, so the entry carries the total that
  // includes it.
  rewards.u32(kSilverReward, 100).u64(character.silver += 100);
  team->mapType = 0;
  // The count must match the entries written above: silver, item, silver. As mapType is already 0,
  // the reply carries 0 for the place.
  answer(kOk, 3, rewards);
}

void buyChances(Player& player, Request& request) {
  Hunt& hunt = player.state<Hunt>();
  Character& character = player.state<Character>();
  int price = 0;
  // The price depends on which purchase this is: with 2 bought, the third is looked up, and a row
  // from MinTime 3 to MaxTime 5 fits. If several rows fit, the last one counts.
  for (const Row& row : player.sheet("CostConfig_CostConfig").where("CostSystem", kChanceCosts)) {
    if (row.number("MinTime") <= hunt.bought + 1 && row.number("MaxTime") >= hunt.bought + 1)
      price = row.number("Price");
  }
  character.gold = std::max<std::int64_t>(character.gold - price, 0);
  hunt.chances += player.sheet("PirateHunt_PirateHuntConfig").row(1).number("PirateHuntBuy");
  // Counts purchases, not chances, whatever number of chances one purchase brings.
  ++hunt.bought;
  request.reply(Player::head().u32(kOk, hunt.chances).u64(character.silver, character.gold, character.giftGold));
}

const Feature kHunt([](Routes& on) {
  on.request(10312, listTeams);
  on.request(10313, buySlot);
  on.request(10314, saveTeam);
  on.request(10315, startHunt);
  on.request(10316, claim);
  on.request(10317, buyChances);
});

}  // namespace

Hunt::Hunt(Player& player) {
  const Character& character = player.state<Character>();
  const auto& vip = player.sheet("VipSystem_VipConfig");
  const int count =
      vip.has(std::to_string(character.vipLevel)) ? vip.row(character.vipLevel).number("GroupTotalCount") : 1;
  // Slots 4 and 5 start locked, which is what buySlot looks for. Team ids run from 1, so team 1 is
  // teams[0].
  for (int id = 1; id <= count; ++id) teams.push_back({.teamId = id, .slots = {0, 0, 0, kLocked, kLocked}});
  // Takes the second and third partner records, hence the need for more than two; the first record
  // is not placed.
  if (character.partners.size() > 2)
    teams[0].slots = {character.partners[1].id, character.partners[2].id, 0, kLocked, kLocked};
  if (teams.size() >= 3) {
    // Set out directly, without spending a chance and with no buffs, so the plain HuntTime of
    // place 1 is measured against the hour already gone.
    teams[2].mapType = 1;
    teams[2].startMs = player.nowMs() - 3'600'000;
  }
}

// Null for an unknown id, which the handlers test for. The pointer leads into teams and is lost if
// that vector grows.
Hunt::Team* Hunt::team(int teamId) {
  const auto found = std::ranges::find(teams, teamId, &Team::teamId);
  return found == teams.end() ? nullptr : &*found;
}

}  // namespace sandbox
