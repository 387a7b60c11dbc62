// The ranking lists and the ships of other players.
#include <algorithm>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Power.h"
#include "sandbox/server/features/Roster.h"

namespace sandbox {
namespace {

constexpr int kPowerList = 139, kPartnerList = 140, kSecondConsumption = 211, kThirdConsumption = 219;
/// The lists of the ranking window, which orders them itself.
constexpr int kSortedByTheWindow[] = {138, 139, 140, 141, 142, 143, 144, 209, 210};
constexpr int kTodaysPlaces = 24, kYesterdaysPlaces = 5;
/// The consumption rankings list only the places that they reward, the first twenty, as their descriptions say.
constexpr int kConsumptionRankings[] = {170, 175, 211, 212, 219};
constexpr int kRewardedPlaces = 20;
/// The other players of the lists: this id plus their place.
constexpr int kFirstRanked = 7000;
/// Where the player stands in each list of today.
constexpr int kOwnPlace = 3;
/// The two recharge rankings. Their sums are in tens of gold, and the player's own is what he has recharged: his VIP
/// points, a point for each gold.
constexpr int kRechargeRankings[] = {113, 124};
constexpr std::int64_t kRechargeStep = 20;

/// The ship ranking counts stars: the ship level of the player at each place.
constexpr int kShipList = 141;
int shipLevelAt(int place) { return 60 - place; }
constexpr char kShipLevels[] = "PirateShipSystem_PirateShipUpgradeExp";

const char* const kNames[] = {"红胡子", "海鸥薇拉", "铁锚老汤", "黑帆", "浪里白条", "珊瑚", "独眼杰克", "风暴", "小满"};
const char* const kGuilds[] = {"", "怒海", "金帆商会", "", "深蓝"};
/// The partner ranking's rows stand a share of the player's own strongest apart, so that all of them fall by place and
/// the last stays above nothing.
constexpr int kPartnerPowerShares = 25;
/// The partner ranking names the main character himself so.
constexpr int kTheCaptain = -1;

/// The player's own strongest partner, by the power that his partner window shows.
const Partner& ownStrongest(Player& player) {
  const auto& partners = player.state<Character>().partners;
  return *std::ranges::max_element(partners, {}, [&](const Partner& partner) { return partnerPower(player, partner); });
}

/// The partner ranking's row: the ranked player's strongest partner (the main character is -1), its quality and
/// power; the other players' partners are those that their views show.
struct RankedPartner {
  int partner = 0, quality = 0;
  std::int64_t power = 0;
};

RankedPartner partnerRowOf(Player& player, int rank) {
  const Character& me = player.state<Character>();
  if (rank == kOwnPlace) {
    const Partner& best = ownStrongest(player);
    return {best.id == me.partners.front().id ? kTheCaptain : best.templateId, best.quality,
            partnerPower(player, best)};
  }
  const int characterId = kFirstRanked + rank;
  const Partner best = strongestPartnerOf(player, characterId);
  const bool captain = best.id == characterId * 10;
  return {captain ? kTheCaptain : best.templateId, best.quality, *rankedPartnerPower(player, characterId)};
}

Body place(Player& player, int list, int rank) {
  const Character& me = player.state<Character>();
  // The power list stands around the player's own line-up, the power his head shows.
  const std::int64_t power = list == kPowerList ? lineUpPower(player) : 0;
  const bool own = rank == kOwnPlace;
  // The second and third consumption rankings have players and sums of their own.
  const int others = list == kSecondConsumption ? 3 : list == kThirdConsumption ? 6 : 0;
  const std::string name = own ? me.name : std::string(kNames[(rank + others) % 9]) + std::to_string(rank);
  const bool recharge = std::ranges::find(kRechargeRankings, list) != std::end(kRechargeRankings);
  const std::int64_t value = recharge
                                 ? std::max<std::int64_t>(10, me.vipPoints / 10 + (kOwnPlace - rank) * kRechargeStep)
                             : list == kShipList          ? shipLevelAt(rank)
                             : list == kSecondConsumption ? 60000 - rank * 1200
                             : list == kThirdConsumption  ? 150000 - rank * 4000
                             : list == kPowerList ? std::max<std::int64_t>(100, power + (kOwnPlace - rank) * 1500)
                                                  : 100000 - rank * 1500;
  const int level = own ? me.level : *rankedLevel(player, kFirstRanked + rank);
  const RankedPartner partner = list == kPartnerList ? partnerRowOf(player, rank) : RankedPartner{0, 1 + rank % 5};
  return Body()
      .sized(Body().text(name))
      .u32(1 + rank % 3)
      .u64(list == kPartnerList ? partner.power : value)
      .u32(rank, own ? me.faction : rank % 4)
      .sized(Body().text(own ? me.guildName : kGuilds[rank % 5]))
      .u32(level, partner.partner, partner.quality, own ? Player::kCharacterId : kFirstRanked + rank);
}

void sendList(Player& player, Request& request) {
  request.skip(8);
  const int list = int(request.u64());
  const int day = request.u32();
  const bool consumption = std::ranges::find(kConsumptionRankings, list) != std::end(kConsumptionRankings);
  const int places = day != 0 ? kYesterdaysPlaces : consumption ? kRewardedPlaces : kTodaysPlaces;
  Body reply = Player::head().u32(list, 0, day, places);
  // The ranking window's lists come as the server keeps them, not by place; the others by place.
  const bool byPlace = std::ranges::find(kSortedByTheWindow, list) == std::end(kSortedByTheWindow);
  for (int n = 1; n <= places; ++n) reply.append(place(player, list, byPlace ? n : places + 1 - n));
  request.reply(reply.u32(kOwnPlace));
}

/// Another player's ship is the one his row in the ship ranking counts: its level, the look that level unlocks and
/// the experience halfway through the level.
void sendShip(Player& player, Request& request) {
  request.skip(4);
  const int who = request.u32();
  const int place = who - kFirstRanked;
  const Sheet& levels = player.sheet(kShipLevels);
  const int level = shipLevelAt(place);
  if (place < 1 || place > kTodaysPlaces || place == kOwnPlace || !levels.has(std::to_string(level))) {
    return request.reply(Player::head().u32(1, 0, 0).u64(0));
  }
  const Row& row = levels.row(level);
  const std::int64_t begins = row.number("UpgradeExp");
  const std::int64_t ends =
      levels.has(std::to_string(level + 1)) ? std::int64_t(levels.row(level + 1).number("UpgradeExp")) : begins;
  request.reply(Player::head().u32(0, int(row.number("Rank")), level).u64(begins + (ends - begins) / 2));
}

const Feature kRankings([](Routes& on) {
  on.request(10153, sendList);
  on.request(10349, sendShip);
});

}  // namespace

// The others stand a level apart around the player, who has his own.
std::optional<int> rankedLevel(Player& player, int characterId) {
  const int place = characterId - kFirstRanked;
  if (place < 1 || place > kTodaysPlaces || place == kOwnPlace) return std::nullopt;
  return std::max(1, player.state<Character>().level + kOwnPlace - place);
}

std::optional<int> rankedPartnerPower(Player& player, int characterId) {
  const int place = characterId - kFirstRanked;
  if (!rankedLevel(player, characterId)) return std::nullopt;
  const int own = partnerPower(player, ownStrongest(player));
  return std::max(1, own + (kOwnPlace - place) * std::max(1, own / kPartnerPowerShares));
}

}  // namespace sandbox
