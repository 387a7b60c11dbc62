// Idle fighting: the server fights a cleared stage round by round, or an instance's waves, as time passes.
#include "sandbox/server/features/IdleFighting.h"

#include <algorithm>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/WorldMap.h"

namespace sandbox {
namespace {

constexpr int kSuccess = 1, kNoCharacter = 2, kAlreadyRunning = 3, kNotCleared = 4, kNoVigour = 5, kNeedsReset = 8,
              kTooMany = 9;
constexpr int kNotRunning = 3, kTooPoor = 4;
constexpr int kRunning = 0, kFinished = 1;
constexpr int kSilverReward = 1, kExpReward = 3, kGiftReward = 5, kItemReward = 8;
constexpr int kSpeedUpCosts = 9;
/// Every fourth round also brings a bottle of rum.
constexpr int kRoundItem = 2001;

const Row& settings(const Player& player) { return player.sheet("BattleSystem_HangOnConfig").row(1); }

int msPerRound(const Player& player, bool instance) {
  return settings(player).number(instance ? "Instance_CostTime" : "Stage_CostTime");
}

int wavesOf(const Player& player, int stageId) {
  return int(player.sheet("SceneSystem_ChapterInfo").where("Stage_ID", stageId).size());
}

/// How many rounds or waves are done by now, counted from the start of the fight.
int doneBy(const Player& player, const IdleFight& fight) {
  const std::int64_t ran = std::max<std::int64_t>(player.nowMs() - fight.startMs, 0);
  return std::min(fight.atStart + int(ran / msPerRound(player, fight.instance)), fight.total);
}

struct Rewards {
  int silver = 0, exp = 0, gift = 0;
  bool item = false;
};

/// One entry of rewards, credited to the character as it is written.
Body rewardsBody(Player& player, const Rewards& rewards) {
  Character& character = player.state<Character>();
  character.silver += rewards.silver;
  character.giftGold += rewards.gift;
  const int levelBefore = character.level;
  character.gainExperience(player, rewards.exp);
  Body body;
  int count = 0;
  if (rewards.silver > 0) body.u32(kSilverReward, rewards.silver).u64(character.silver), ++count;
  // With the total it brings, and the level that it reaches where it reaches a new one.
  if (rewards.exp > 0) {
    body.u32(kExpReward, rewards.exp).u64(character.experience(player));
    body.u32(character.level > levelBefore ? character.level : 0), ++count;
  }
  if (rewards.gift > 0) body.u32(kGiftReward, rewards.gift).u64(character.giftGold), ++count;
  if (rewards.item) {
    const Stack& rum = character.addItem(kRoundItem, 1);
    body.u32(kItemReward, kRoundItem, 0, 1).u32(1).append(rum.record());
    ++count;
  }
  return Body().u32(count).append(body);
}

/// A stage round: one to three rewarded waves and an empty one, and the stage clear.
Body stageRound(Player& player, int round) {
  const int waves = 1 + round % 3;
  Body body = Body().u32(round, waves + 1);
  for (int wave = 1; wave <= waves; ++wave) {
    body.u32(wave).append(rewardsBody(player, {.silver = 100 * wave, .exp = 40 * wave, .gift = wave == 3 ? 2 : 0}));
  }
  // The empty wave: without its number in odd rounds, with a count of 0 in even ones.
  round % 2 == 1 ? body.u32(0) : body.u32(waves + 1, 0);
  return body.append(rewardsBody(player, {.silver = 300, .exp = 120, .item = round % 4 == 0}));
}

/// The instance's waves from `first` to `last` in one record; the stage clear comes with the last wave of all.
Body instanceRound(Player& player, const IdleFight& fight, int first, int last) {
  Body body = Body().u32(1, last - first + 1);
  for (int wave = first; wave <= last; ++wave) {
    body.u32(wave).append(rewardsBody(player, {.silver = 250, .exp = 90}));
  }
  const bool cleared = last == fight.total;
  return body.append(cleared ? rewardsBody(player, {.silver = 1000, .exp = 400, .gift = 5, .item = true})
                             : Body().u32(0));
}

/// The state record with what was done since the last report, up to `done`.
Body stateRecord(Player& player, IdleFight& fight, int done, int state) {
  Character& character = player.state<Character>();
  const int fresh = done - fight.reported;
  Body rounds;
  int count = 0;
  if (fight.instance && fresh > 0) {
    rounds.append(instanceRound(player, fight, fight.reported + 1, done)), count = 1;
  } else if (!fight.instance) {
    const int cost = player.sheet("BattleSystem_StageTemp").row(fight.stageId).number("Vigor_Cost");
    for (int round = fight.reported + 1; round <= done; ++round, ++count) {
      character.vigour = std::max(character.vigour - cost, 0);
      rounds.append(stageRound(player, round));
    }
  }
  fight.reported = done;
  // The waves beaten idly count as the instance's own: it is fought again only after a reset.
  if (fight.instance) {
    Voyage& voyage = player.state<Voyage>();
    Voyage::Run& run = voyage.runs[stageRow(player, fight.stageId).number("Chapter_ID")];
    run.stageId = fight.stageId;
    run.beaten = std::max(run.beaten, done);
    voyage.reached[fight.stageId] = std::max(voyage.reached[fight.stageId], done);
  }
  if (state != kRunning) fight.running = false;
  return Body()
      .u32(Character::kAccountId, fight.stageId)
      .u64(fight.startMs, player.nowMs())
      .u32(fight.total, done, state, count)
      .append(rounds);
}

void start(Player& player, Request& request) {
  request.skipHead();
  const int stageId = request.u32(), count = request.u32();
  IdleFight& fight = player.state<IdleFight>();
  Character& character = player.state<Character>();
  const auto refuse = [&](int result) { request.reply(Player::head().u32(result, stageId, count).f64(0)); };
  if (!character.exists) return refuse(kNoCharacter);
  if (fight.running) return refuse(kAlreadyRunning);
  if (!player.sheet("BattleSystem_StageTemp").has(std::to_string(stageId))) return refuse(kNotCleared);
  const Row& stage = stageRow(player, stageId);
  const bool instance = stage.number("Stage_Type") != 1;
  if (!instance) {
    if (player.state<Voyage>().clears[stageId] == 0) return refuse(kNotCleared);
    if (count > settings(player).number("HangOn_TopCount")) return refuse(kTooMany);
    if (count * stage.number("Vigor_Cost") > character.vigour) return refuse(kNoVigour);
    fight.startStage(player, stageId, count);
  } else {
    int beaten = 0;
    for (const auto& [map, run] : player.state<Voyage>().runs) {
      if (run.stageId == stageId) beaten = run.beaten;
    }
    if (beaten >= wavesOf(player, stageId)) return refuse(kNeedsReset);
    fight = {.running = true,
             .stageId = stageId,
             .instance = true,
             .total = wavesOf(player, stageId),
             .atStart = beaten,
             .reported = beaten,
             .startMs = player.nowMs()};
  }
  request.reply(Player::head().u32(kSuccess, stageId, count).f64(double(fight.startMs)));
}

void poll(Player& player, Request& request) {
  IdleFight& fight = player.state<IdleFight>();
  const Character& character = player.state<Character>();
  if (!fight.running) return request.reply(Player::head().u32(character.vigour, kNotRunning));
  const int done = doneBy(player, fight);
  const Body record = stateRecord(player, fight, done, done < fight.total ? kRunning : kFinished);
  request.reply(Player::head().u32(player.state<Character>().vigour, kSuccess).append(record));
}

void end(Player& player, Request& request) {
  request.skipHead();
  const bool atOnce = request.u32() == 1;
  IdleFight& fight = player.state<IdleFight>();
  Character& character = player.state<Character>();
  if (!fight.running) return request.reply(Player::head().u32(character.vigour, kNotRunning));
  int done = doneBy(player, fight);
  // A VIP level whose privilege finishes a run at once pays nothing for it; anyone else buys the speed-up with gold.
  const bool privileged = player.sheet("VipSystem_VipConfig").row(character.vipLevel).number("Fast_Onhook") == 1;
  if (atOnce && privileged) done = fight.total;
  if (atOnce && !privileged) {
    int price = 0;
    for (const Row& row : player.sheet("CostConfig_CostConfig").where("CostSystem", kSpeedUpCosts)) {
      price = row.number("Price");
    }
    const std::int64_t cost = std::int64_t(price) * (fight.total - fight.reported);
    if (character.gold + character.giftGold < cost)
      return request.reply(Player::head().u32(character.vigour, kTooPoor));
    const std::int64_t fromGold = std::min(cost, character.gold);
    character.gold -= fromGold;
    character.giftGold -= cost - fromGold;
    done = fight.total;
  }
  const Body record = stateRecord(player, fight, done, kFinished);
  request.reply(Player::head()
                    .u32(character.vigour, kSuccess)
                    .append(record)
                    .u64(character.silver, character.gold, character.giftGold));
}

const Feature kIdleFighting([](Routes& on) {
  on.request(10146, start);
  on.request(10147, end);
  on.request(10148, poll);
});

}  // namespace

void IdleFight::startStage(const Player& player, int stage, int rounds, std::int64_t agoMs) {
  *this = {.running = true, .stageId = stage, .total = rounds, .startMs = player.nowMs() - agoMs};
}

}  // namespace sandbox
