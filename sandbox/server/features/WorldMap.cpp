/*
 * Keeps a player's progress on the world map and answers the requests about it. The state is the
 * player's `Voyage`: a stage is open exactly when it has an entry in `clears`, even one of 0. A
 * stage fight is first checked against that state, then its outcome is chosen, and a win moves the
 * instance run on. Beating the last monster also counts a clear, which adds the stages that wait
 * for this one. A veteran's starting state is built with the same counting, so both follow the
 * sheet's `Opens_After`.
 */
#include "sandbox/server/features/WorldMap.h"

#include <set>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Fights.h"
#include "sandbox/server/features/Tasks.h"

namespace sandbox {
namespace {

constexpr int kHomeMap = 1;
constexpr int kFirstStage = 200101, kVeteransStage = 200402, kVeteransInstance = 200151;
constexpr int kInstanceType = 2;
// These numbers come first in a reward's body and tell its kind; what follows depends on it.
constexpr int kGiftGoldReward = 5, kStageReward = 7;
constexpr int kResetCostSystem = 11;

// 0 is left out because `refusalOf` returns it for a fight that may start. The other numbers go
// into the reply as they are.
enum Refusal { kOutOfOrder = 2, kStageClosed = 3, kOtherInstance = 5, kTooTired = 11 };
enum ResetResult { kResetDone = 1, kTooPoor, kNoResetsLeft };

const Sheet& stageData(const Player& player) { return player.sheet("BattleSystem_StageData"); }
bool isInstance(const Row& stage) { return stage.number("Stage_Type") == kInstanceType; }

/// Counts a clear, and gives the stages that it has opened.
std::vector<int> countClear(Voyage& voyage, const Player& player, int stageId) {
  // The stage must be open already, since `[]` would otherwise add it. Both callers see to that: a
  // fight is refused without an entry, and the constructor walks the entries themselves.
  ++voyage.clears[stageId];
  std::vector<int> opened;
  for (const Row& next : stageData(player).where("Opens_After", stageId)) {
    // `emplace` leaves an existing count alone and then reports false. The first clear of a stage
    // thus adds its followers with 0 and returns them; a second clear returns none of them and
    // keeps their counts.
    if (voyage.clears.emplace(next.number("Stage_ID"), 0).second) opened.push_back(next.number("Stage_ID"));
  }
  return opened;
}

/// A count, then pairs of stage and number, for the map's stages of one kind.
Body listStages(const Player& player, const std::map<int, int>& numbers, int mapId, bool instances) {
  Body pairs;
  for (const auto& [stageId, number] : numbers) {
    const Row& stage = stageRow(player, stageId);
    if (stage.number("Chapter_ID") == mapId && isInstance(stage) == instances) pairs.u32(stageId, number);
  }
  // Each pair is two numbers of four bytes, so three matching stages make 24 bytes and a count of
  // 3. The pairs are collected apart because the count goes in front of them.
  return Body().u32(pairs.size() / 8).append(pairs);
}

void enterMap(Player& player, Request& request) {
  request.skipHead();
  const int mapId = player.state<Character>().mapId = request.u32();
  request.reply(Player::head().u32(mapId, 0));
}

void listChapters(Player& player, Request& request) {
  const auto& clears = player.state<Voyage>().clears;
  // The set names each map once, however many of its stages are open, and holds the home map in
  // any case.
  std::set<int> maps{kHomeMap};
  for (const auto& [stageId, count] : clears) maps.insert(stageRow(player, stageId).number("Chapter_ID"));

  Body body = Player::head().u32(maps.size());
  for (const int mapId : maps) {
    body.u32(Player::kCharacterId, mapId, 1);
    // Ordinary stages come first and instances second, each list with its own count, so a map
    // without instances still sends a 0 there.
    body.append(listStages(player, clears, mapId, false)).append(listStages(player, clears, mapId, true));
  }
  request.reply(body);
}

void describeInstance(Player& player, Request& request) {
  request.skipHead();
  const int mapId = request.u32();
  Voyage& voyage = player.state<Voyage>();
  // A map that has no run yet gets one here with zeros, and the reply then shows those zeros.
  const Voyage::Run& run = voyage.runs[mapId];
  // Looked up before reading, because `[]` would add stage 0 to `reached` for a run not yet begun,
  // and `listStages` would then ask for the row of that stage.
  const int reached = voyage.reached.contains(run.stageId) ? voyage.reached[run.stageId] : 0;
  request.reply(Player::head()
                    .u32(mapId, run.resets, reached, run.beaten, run.stageId)
                    .append(listStages(player, voyage.reached, mapId, true)));
}

// Resets up to `Instance_Count` come before the paid ones. If that is 1, the first reset is
// purchase 0 and the second is purchase 1. The price is that of the row whose `MinTime` equals the
// purchase; without such a row nothing is taken.
ResetResult payForReset(Player& player, int resetsUsed) {
  Character& character = player.state<Character>();
  const int purchase = resetsUsed + 1 - player.sheet("BattleSystem_HangOnConfig").row(1).number("Instance_Count");
  if (purchase > player.sheet("VipSystem_VipConfig").row(character.vipLevel).number("HangOn_Max")) return kNoResetsLeft;
  for (const Row& cost : player.sheet("CostConfig_CostConfig").where("CostSystem", kResetCostSystem)) {
    if (cost.number("MinTime") != purchase) continue;
    if (character.gold < cost.number("Price")) return kTooPoor;
    character.gold -= cost.number("Price");
  }
  return kResetDone;
}

void resetInstance(Player& player, Request& request) {
  request.skipHead();
  Voyage::Run& run = player.state<Voyage>().runs[request.u32()];
  // Kept before the run is cleared, so that the reply can still name the stage.
  const int stageId = run.stageId;
  const ResetResult result = payForReset(player, run.resets);
  // Everything but the count of resets returns to 0: a run with 1 reset and 4 beaten becomes 2
  // resets and 0 beaten. The map's other instances can be chosen again, while the record in
  // `reached` stays.
  if (result == kResetDone) run = {.resets = run.resets + 1};
  const Character& character = player.state<Character>();
  request.reply(Player::head().u32(stageId, result).u64(character.silver, character.gold, character.giftGold));
}

/// 0 when the fight may start.
int refusalOf(Player& player, const Row& stage, int order) {
  Voyage& voyage = player.state<Voyage>();
  const int stageId = stage.number("Stage_ID");
  if (!voyage.clears.contains(stageId)) return kStageClosed;
  // Vigour is only compared here, before every fight. The cost itself is entered in the spoils of
  // `clearanceOf`, when the last monster falls.
  if (player.state<Character>().vigour < stage.number("Vigor_Cost")) return kTooTired;
  if (!isInstance(stage)) return 0;
  const Voyage::Run& run = voyage.runs[stage.number("Chapter_ID")];
  // A run is bound to its stage once a monster has been beaten; until then any open instance of
  // the map may be tried.
  if (run.beaten > 0 && run.stageId != stageId) return kOtherInstance;
  // With 2 beaten only the monster of order 3 is accepted. Ordinary stages have returned above and
  // know no such order.
  return order == run.beaten + 1 ? 0 : kOutOfOrder;
}

FightRecord::Spoils clearanceOf(Player& player, const Row& stage) {
  const Row& data = stageData(player).row(stage.key);
  FightRecord::Spoils spoils{.silver = data.number("Clear_Silver"),
                             .experience = data.number("Clear_Exp"),
                             .vigourCost = stage.number("Vigor_Cost"),
                             .items = {{data.number("Clear_Item"), 2}}};
  const int gift = data.number("Clear_Gift");
  // The gift is added to the balance while the body is written, so the client gets the gift and
  // the new total: 10 on top of 20 sends 10 and 30.
  spoils.otherRewards.push_back(Body().u32(kGiftGoldReward, gift).u64(player.state<Character>().giftGold += gift));
  for (const int opened : countClear(player.state<Voyage>(), player, stage.number("Stage_ID"))) {
    spoils.otherRewards.push_back(Body().u32(kStageReward, opened));
  }
  // The features that waited for this stage, if their level has come too; the others come with their level.
  player.state<Character>().openDueFeatures(player);
  return spoils;
}

void winFight(Player& player, const Row& stage, const Row& monster, FightRecord& fight) {
  const int stageId = stage.number("Stage_ID"), order = monster.number("Monster_Order");
  const std::string drop = stageData(player).row(stageId).text("First_Drop");
  // Takes the number after the colon, so "7:25" gives 25. A text without a colon is read from its
  // start, and `stoi` throws if no number stands there.
  const int practice = std::stoi(drop.substr(drop.find(':') + 1));
  fight.grant(player, {.silver = 100 * order, .experience = 30 * order, .practice = practice, .items = {{2002, 1}}});

  if (isInstance(stage)) {
    Voyage& voyage = player.state<Voyage>();
    Voyage::Run& run = voyage.runs[stage.number("Chapter_ID")];
    run.stageId = stageId;
    run.beaten = order;
    // The record outlives a reset: after 5 beaten, starting over and beating the first leaves it
    // at 5.
    voyage.reached[stageId] = std::max(voyage.reached[stageId], order);
  }
  // Orders count from 1, so the monster whose order equals the number of the stage's rows is the
  // last one.
  if (order == std::ssize(player.sheet("SceneSystem_ChapterInfo").where("Stage_ID", stageId))) {
    fight.clearStage(player, clearanceOf(player, stage));
  }
  player.announce("stageWon");
}

void fightMonster(Player& player, Request& request) {
  request.skipHead();
  const std::string stageKey = std::to_string(request.u32());
  const int flag = request.u32();
  // Other features have stages too, and answer for them.
  if (!stageData(player).has(stageKey) || stageData(player).row(stageKey).number("Clear_Silver") == 0) return;

  const Row& stage = stageRow(player, std::stoi(stageKey));
  // The monsters' rows are keyed by stage and flag: flag 2 of stage 200101 is "200101_2".
  const Row& monster = player.sheet("SceneSystem_ChapterInfo").row(stageKey + "_" + std::to_string(flag));
  if (const int refusal = refusalOf(player, stage, monster.number("Monster_Order"))) {
    return request.reply(Player::head().u32(refusal));
  }

  // A reference, so that the countdown after a defeat reaches the player's state. At 1 the next
  // fight is lost and leaves 0, and the one after it is a `shortWin`.
  int& defeatsToCome = player.state<Voyage>().defeatsToCome;
  const Team foes = monsterTeam(player, monster.number("MonsterData_ID"));
  FightRecord fight = defeatsToCome > 0 ? loss(player, foes) : shortWin(player, foes);
  fight.stage(stage.number("Stage_ID"), flag, isInstance(stage));
  if (fight.attackersWon()) {
    player.state<Tasks>().countFelled(player, stage.number("Stage_ID"), foes);
    winFight(player, stage, monster, fight);
  } else {
    --defeatsToCome;
    fight.grant(player, {});
  }
  fight.pushTo(player);
}

const Feature kWorldMap([](Routes& on) {
  on.request(10000, fightMonster);
  on.request(10122, enterMap);
  on.request(10164, listChapters);
  on.request(10274, describeInstance);
  on.request(10275, resetInstance);
  on.ignore({10195});
  // The veteran's next stage fight is lost, and the advice after it queues the tips of the flags that he has met. A new
  // captain is far stronger than the first stage's monsters, and wins his first fights whatever the run offers.
  on.event("everyWindowOffered", [](Player& player) {
    if (!player.isVeteran()) return;
    player.state<Character>().flags.insert({302, 304, 308});
    player.state<Voyage>().defeatsToCome = 1;
  });
});

}  // namespace

Voyage::Voyage(const Player& player) : clears{{kFirstStage, 0}} {
  if (!player.isVeteran()) return;
  // The map grows ahead of the walk, since a stage opens only later ones.
  for (const auto& [stageId, count] : clears) {
    // Ordinary stages count as cleared when their number is below 200402, which itself stays open
    // at 0. Of the instances only 200151 is cleared. New entries can be added during the loop
    // because inserting into a `std::map` keeps its iterators valid.
    const bool done = isInstance(stageRow(player, stageId)) ? stageId == kVeteransInstance : stageId < kVeteransStage;
    if (done) countClear(*this, player, stageId);
  }
  // The record is set to all the stage's monsters while `runs` stays empty, so the instance shows
  // as beaten through and can still be run from its first monster.
  reached[kVeteransInstance] = int(player.sheet("SceneSystem_ChapterInfo").where("Stage_ID", kVeteransInstance).size());
}

const Row& stageRow(const Player& player, int stageId) { return player.sheet("BattleSystem_StageTemp").row(stageId); }

}  // namespace sandbox
