// The deep-sea hunt: draws paid with tokens, gift gold and gold, the day's ranking, the counters, and the finds that
// the player and another make.
#include "sandbox/server/features/DeepSeaHunt.h"

#include <algorithm>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/MarkupNames.h"

namespace sandbox {
namespace {

// Answers three requests: a paid draw, the day's ranking and the draw counters. A draw checks the
// VIP rights, then the purse, takes tokens before gift gold and gift gold before gold, counts the
// draws, hands out the prizes and last pushes the finds. Prizes are not random: they follow from
// the character's running total of draws, so that total must grow before they are picked. The
// total lives in Character and the day's count in DeepSeaHunt, and the counters and the ranking
// read what a draw has added there.
constexpr int kSuccess = 1, kTooPoor = 3, kNotVip = 4;
constexpr int kGold = 2, kItemReward = 8;
constexpr int kToken = 51001;
// The word that opens a 30221 push: kListed goes out with each paid draw, kWorld only when a prize
// is rare.
constexpr int kListed = 5, kWorld = 6;
constexpr int kMostPrizes = 5;

int vipColumn(Player& player, const char* column) {
  const int level = player.state<Character>().vipLevel;
  const auto& vip = player.sheet("VipSystem_VipConfig");
  // A level without a row counts as 0, which the callers, testing for 1, take as no right.
  return vip.has(std::to_string(level)) ? vip.row(level).number(column) : 0;
}

Body summary(int id, int look, const std::string& name, int quality, int faction) {
  return Body().u32(id, look).sized(Body().text(name)).u32(60, 0, quality, 1, faction, 0, 0);
}

std::vector<int> showcase(const Player& player) {
  std::vector<int> items;
  for (const Row& row : player.sheet("RevealerSystem_RevealerMessageIcon").rows())
    items.push_back(row.number("Item_ID"));
  return items;
}

void sendCounters(Player& player, Request& request) {
  request.skipHead();
  const int type = request.u32();
  const Character& character = player.state<Character>();
  request.reply(Player::head().u32(type, kSuccess, 1, character.huntDraws, 1, player.state<DeepSeaHunt>().today));
}

void sendTopTen(Player& player, Request& request) {
  const Character& character = player.state<Character>();
  // A copy, so that adding the player and sorting leave the stored rivals and their order alone.
  std::vector<DeepSeaHunt::Rival> ranking = player.state<DeepSeaHunt>().rivals;
  ranking.push_back({character.name, character.templateId, character.partners.at(0).quality, character.faction,
                     player.state<DeepSeaHunt>().today});
  // Stable, with the player added last: on equal draws a rival stays ahead. With 12 draws today
  // the player stands between the rivals of 15 and 8.
  std::ranges::stable_sort(ranking, std::greater{}, &DeepSeaHunt::Rival::draws);
  Body body = Player::head().u32(ranking.size());
  int id = 200001;
  for (const auto& rival : ranking) {
    const bool own = rival.name == character.name;
    // Rivals are numbered from 200001 in ranking order, and the player's own row uses up no
    // number.
    body.append(summary(own ? Player::kCharacterId : id++, rival.look, rival.name, rival.quality, rival.faction));
    body.u32(rival.draws, 0);
  }
  request.reply(body);
}

/// The prizes of a draw, as reward records, and as a find for the lists.
struct Prizes {
  Body records, found;
  // Entries in each of the two bodies, at most kMostPrizes; not the number of draws.
  int count = 0;
  bool rare = false;
};

Prizes drawPrizes(Player& player, int draws) {
  Character& character = player.state<Character>();
  const std::vector<int> items = showcase(player);
  Prizes prizes;
  if (items.empty()) return prizes;
  const int kinds = std::min(draws, kMostPrizes);
  // The total already includes this draw. With 8 items and a total of 13 the first prize is the
  // item at index 5, and the next ones follow it, wrapping round at the end.
  const int offset = int(character.huntDraws % std::int64_t(items.size()));
  for (int n = 0; n < kinds; ++n) {
    const int itemId = items.at(std::size_t(offset + n) % items.size());
    // Shares the draws out with none lost: 7 draws over 5 kinds give 2, 2, 1, 1, 1.
    const int count = draws / kinds + (n < draws % kinds ? 1 : 0);
    const Stack& stack = character.addItem(itemId, count);
    const int quality = player.sheet("ItemSystem_Item").row(itemId).number("Item_Quality");
    prizes.records.u32(kItemReward, itemId, 0, count).u32(1).append(stack.record());
    prizes.found.u32(kItemReward, 3, itemId, quality, count);
    prizes.rare = prizes.rare || quality >= 4;
    ++prizes.count;
  }
  return prizes;
}

void draw(Player& player, Request& request) {
  request.skipHead();
  const int draws = request.u32();
  Character& character = player.state<Character>();
  const int price =
      player.sheet("RevealerSystem_RevealerConfig").where("Revealer_CashType", kGold).at(0).number("Revealer_Cost");
  const bool batch = draws != 1 && draws != 10 && draws != 50;
  // Single draws and tens need no VIP right, fifty has a column of its own, and any other number
  // counts as a batch.
  if ((draws == 50 && vipColumn(player, "FiftiethBatch_Revealer") != 1) ||
      (batch && vipColumn(player, "Batch_Revealer") != 1)) {
    // Refusals have the six words of a success that spent no token and won no prize, so both read
    // alike.
    return request.reply(Player::head().u32(kNotVip, 0, 0, 0, 0, 0));
  }
  auto token = std::ranges::find(character.bag, kToken, &Stack::itemId);
  const int tokens = token == character.bag.end() ? 0 : token->count;
  const int byToken = std::min(tokens, draws);
  const std::int64_t charged = std::int64_t(draws - byToken) * price;
  // Nothing has been taken yet, so a refusal leaves bag and purse as they were.
  if (draws <= 0 || character.gold + character.giftGold < charged) {
    return request.reply(Player::head().u32(kTooPoor, 0, 0, 0, 0, 0));
  }
  Body spent = Body().u32(byToken > 0 ? 1 : 0);
  if (byToken > 0) {
    token->count -= byToken;
    // The record is taken after the subtraction, so it carries what is left, and before the erase,
    // which ends the iterator.
    spent.append(token->record());
    if (token->count == 0) character.bag.erase(token);
  }
  // With 60 to pay and 25 of gift gold, 25 comes from the gift and 35 from gold.
  const std::int64_t fromGift = std::min(character.giftGold, charged);
  character.giftGold -= fromGift;
  character.gold -= charged - fromGift;
  character.huntDraws += draws;
  player.state<DeepSeaHunt>().today += draws;
  const Prizes prizes = drawPrizes(player, draws);
  request.reply(Player::head()
                    .append(Body().u32(kSuccess))
                    .append(spent)
                    .u32(kGold, charged, prizes.count)
                    .append(prizes.records)
                    .u32(character.huntDraws));
  const Body mine = summary(Player::kCharacterId, character.templateId, character.name,
                            character.partners.at(0).quality, character.faction);
  player.push(30221, Player::head().u16(kListed).append(mine).u32(prizes.count).append(prizes.found));
  // The other player's find is for show: no bag changes. The id 200001 agrees with the ranking
  // while the first rival stored has the most draws.
  const auto& rival = player.state<DeepSeaHunt>().rivals.front();
  player.push(30221, Player::head()
                         .u16(kListed)
                         .append(summary(200001, rival.look, rival.name, rival.quality, rival.faction))
                         .u32(1)
                         .u32(kItemReward, 3, showcase(player).front(), 2, 1));
  if (prizes.rare) player.push(30221, Player::head().u16(kWorld).append(mine).u32(prizes.count).append(prizes.found));
}

const Feature kDeepSeaHunt([](Routes& on) {
  on.request(10241, draw);
  on.request(10243, sendTopTen);
  on.request(10249, sendCounters);
});

}  // namespace

// Listed by falling draws, since a draw announces the first one as the leading rival.
DeepSeaHunt::DeepSeaHunt(Player& player)
    : today(12),
      rivals({{"碧波红鲷", 1101, 5, 2, 320},
              {"铁锚老汤", 1102, 4, 1, 210},
              {markedOr(player, "<b>海雾</b>", "海雾"), 1104, 3, 3, 150},
              {"白帆小安", 1105, 2, 0, 96},
              {"黑礁船长", 1040, 6, 2, 80},
              {"珊瑚阿月", 1103, 4, 1, 44},
              {"老舵手", 1039, 1, 0, 30},
              {"潮声", 1101, 3, 3, 20},
              {"浪里白条", 1102, 2, 2, 15},
              {"深海鲸歌", 1104, 5, 1, 8},
              {"风帆少年", 1105, 1, 0, 2}}) {}

}  // namespace sandbox
