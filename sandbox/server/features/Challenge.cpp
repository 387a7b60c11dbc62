/*
 * Answers the stage challenge's requests: a chapter's progress, a stage's clear records, paid
 * resets and fights. The handlers share the player's Challenge state, whose map has an entry only
 * for open stages, so a missing entry means a closed one. A won fight goes through
 * Challenge::clear, which makes the stage await a reset and opens the next; a paid reset lets it
 * be fought again. Which stages are trials, and in what order, is read from the sheets on every
 * call, while gold and vigour are read from the Character state.
 */
#include "sandbox/server/features/Challenge.h"

#include <algorithm>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Fights.h"
#include "sandbox/server/features/WorldMap.h"

namespace sandbox {
namespace {

constexpr int kFirstTrial = 300101, kVeteransTrial = 300203;
constexpr int kTrialChapterType = 2, kTrialCostSystem = 14;
/// A stored fight's id is this plus its stage.
constexpr std::int64_t kTrialFights = 9'000'000'000;

enum TrialRefusal { kTrialClosed = 3, kNoVigourForTrial = 11 };
// The two unnumbered results continue from 3: 4 for nothing to reset and 5 for too dear.
enum TrialReset { kTrialReset = 1, kTrialResetsUsedUp = 3, kNothingToReset, kResetTooDear };

/// In the order in which they are fought.
std::vector<int> allTrials(const Player& player) {
  // The order is that of the sheets' rows, chapter by chapter; nothing is sorted here.
  // Challenge::clear searches this list by bisection, so the rows must give ascending stage ids.
  std::vector<int> stageIds;
  for (const Row& chapter : player.sheet("SceneSystem_ChapterMap").where("ChapterType", kTrialChapterType)) {
    for (const Row& stage : player.sheet("BattleSystem_StageTemp").where("Chapter_ID", chapter.number("Chapter_ID"))) {
      stageIds.push_back(stage.number("Stage_ID"));
    }
  }
  return stageIds;
}

bool isTrial(const Player& player, int stageId) { return std::ranges::count(allTrials(player), stageId) > 0; }

Body chapterProgress(Player& player, int chapterId) {
  Body entries, clearedToday;
  for (const auto& [stageId, stage] : player.state<Challenge>().stages) {
    if (stageRow(player, stageId).number("Chapter_ID") != chapterId) continue;
    entries.u32(stageId, stage.resets + 1, stage.clears);
    if (stage.awaitsReset) clearedToday.u32(stageId);
  }
  // The counts come from the byte lengths: an entry is three 32-bit numbers, hence 12 bytes, and a
  // stage cleared today is one, hence 4.
  Body body = Player::head().u32(chapterId, entries.size() / 12).append(entries);
  return body.u32(clearedToday.size() / 4).append(clearedToday);
}

void describeChapter(Player& player, Request& request) {
  request.skipHead();
  request.reply(chapterProgress(player, request.u32()));
}

Body clearBy(int characterId, const std::string& name, int quality, int stageId) {
  return Body()
      .u32(1, characterId, 1002)
      .sized(Body().text(name))
      .u32(80, 0, quality, 1, 0, 0, 0)
      .u64(kTrialFights + stageId);
}

/// A rival has been everywhere first and another holds the best clear; it is the player's once he has cleared it.
void describeClears(Player& player, Request& request) {
  request.skip(4);
  const int stageId = request.u32();
  const auto& stages = player.state<Challenge>().stages;
  // An open stage that has not been won yet has an entry with 0 clears, so being present is not
  // enough.
  const bool isCleared = stages.contains(stageId) && stages.at(stageId).clears > 0;
  const Body best = isCleared ? clearBy(Player::kCharacterId, player.state<Character>().name, 4, stageId)
                              : clearBy(200002, "白帆罗兰", 4, stageId);
  request.reply(Body().u32(Player::kSerial, stageId).append(best).append(clearBy(200001, "红胡子安妮", 5, stageId)));
}

/// 0 when the stage has no reset left today.
int nextResetPrice(Player& player, const Challenge::Stage& stage) {
  // The price is on the row whose MaxTime is the number of the coming reset: after one reset
  // today, the row with 2. Without such a row the result is 0 too, which payForResets takes as no
  // reset left.
  const Row& vip = player.sheet("VipSystem_VipConfig").row(player.state<Character>().vipLevel);
  if (stage.resets >= vip.number("ThroughTrials_CountLimit")) return 0;
  for (const Row& cost : player.sheet("CostConfig_CostConfig").where("CostSystem", kTrialCostSystem)) {
    if (cost.number("MaxTime") == stage.resets + 1) return cost.number("Price");
  }
  return 0;
}

/// Resets those of the stages that can be, and leaves only them in the list. Gift gold is spent first.
TrialReset payForResets(Player& player, std::vector<int>& stageIds) {
  auto& stages = player.state<Challenge>().stages;
  // The test with contains must come first, because the index operator would insert a missing
  // stage and thereby open it.
  std::erase_if(stageIds, [&](int id) { return !stages.contains(id) || !stages[id].awaitsReset; });
  if (stageIds.empty()) return kNothingToReset;
  std::erase_if(stageIds, [&](int id) { return nextResetPrice(player, stages[id]) == 0; });
  if (stageIds.empty()) return kTrialResetsUsedUp;

  // Either all remaining stages are paid for or none: the whole sum is checked before any gold or
  // stage changes.
  std::int64_t price = 0;
  for (const int id : stageIds) price += nextResetPrice(player, stages[id]);
  Character& character = player.state<Character>();
  if (character.gold + character.giftGold < price) return kResetTooDear;
  // With a price of 500 and 450 gift gold, 450 comes from the gifts and 50 from the gold.
  const std::int64_t fromGifts = std::min(price, character.giftGold);
  character.giftGold -= fromGifts;
  character.gold -= price - fromGifts;
  for (const int id : stageIds) {
    ++stages[id].resets;
    stages[id].awaitsReset = false;
  }
  return kTrialReset;
}

void resetTrials(Player& player, Request& request) {
  request.skipHead();
  const int chapterId = request.u32(), type = request.u32();
  std::vector<int> stageIds;
  for (int left = request.u32(); left > 0; --left) stageIds.push_back(request.u32());
  // This shortens stageIds in place, so it has to run before the reply writes their count and ids.
  const TrialReset result = payForResets(player, stageIds);

  Body body = Player::head().u32(chapterId, type, stageIds.size());
  for (const int id : stageIds) body.u32(id);
  const Character& character = player.state<Character>();
  request.reply(body.u32(result).u64(character.silver, character.gold, character.giftGold));
  // The reply does not carry the stages' new reset counts.
  if (result == kTrialReset) player.after(300, [=](Player& p) { p.push(20307, chapterProgress(p, chapterId)); });
}

void fightTrial(Player& player, Request& request) {
  request.skipHead();
  const int stageId = request.u32();
  if (!isTrial(player, stageId)) return;

  Challenge& challenge = player.state<Challenge>();
  const int vigourCost = stageRow(player, stageId).number("Vigor_Cost");
  // A stage is closed both when it was never opened and when it was cleared and not reset since.
  if (!challenge.stages.contains(stageId) || challenge.stages[stageId].awaitsReset) {
    return request.reply(Player::head().u32(kTrialClosed));
  }
  if (player.state<Character>().vigour < vigourCost) return request.reply(Player::head().u32(kNoVigourForTrial));

  const Row group = player.sheet("SceneSystem_ChapterInfo").where("Stage_ID", stageId).at(0);
  const Team foes = monsterTeam(player, group.number("MonsterData_ID"));
  const int flag = group.number("Monster_Flag");
  // Counted down only after the refusals above, so a refused fight uses up no planned defeat. A
  // loss leaves the stage's entry unchanged, and it can be tried again without a reset.
  if (challenge.defeatsToCome > 0) {
    --challenge.defeatsToCome;
    loss(player, foes).stage(stageId, flag).grant(player, {}).pushTo(player);
    return;
  }
  challenge.clear(player, stageId);
  shortWin(player, foes)
      .stage(stageId, flag)
      .grant(player, {.silver = 1500, .experience = 200, .vigourCost = vigourCost, .items = {{2006, 2}}})
      .pushTo(player);
}

const Feature kChallenge([](Routes& on) {
  on.request(10307, describeChapter);
  on.request(10308, describeClears);
  on.request(10309, resetTrials);
  on.request(10000, fightTrial);
});

}  // namespace

// Each clear in the loop opens the following stage, so stopping at kVeteransTrial leaves that one
// open with 0 clears. The flag is set after clear, which would otherwise overwrite it: 300102
// awaits a reset, while 300101 can be fought again.
Challenge::Challenge(const Player& player) : stages{{kFirstTrial, {}}} {
  if (!player.isVeteran()) return;
  for (const int stageId : allTrials(player)) {
    if (stageId == kVeteransTrial) break;
    clear(player, stageId);
    stages[stageId].awaitsReset = stageId % 2 == 0;  // The others were cleared on an earlier day.
  }
}

void Challenge::clear(const Player& player, int stageId) {
  ++stages[stageId].clears;
  stages[stageId].awaitsReset = true;
  const std::vector<int> order = allTrials(player);
  // Finds the first id above stageId, which may belong to the next chapter; after the last trial
  // nothing opens. A next stage that is open already keeps its clears and resets, since
  // try_emplace does not replace an entry.
  if (const auto next = std::ranges::upper_bound(order, stageId); next != order.end()) stages.try_emplace(*next);
}

}  // namespace sandbox
