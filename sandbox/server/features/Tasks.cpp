#include "sandbox/server/features/Tasks.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/WorldMap.h"

namespace sandbox {
namespace {

enum ListType { kMainAndBranch = 1, kDaily = 3, kAll = 5 };
constexpr int kTaskListReply = 20057;
enum MissionType { kMain = 1, kBranch = 2, kDailyMission = 3, kChainMission = 6 };
constexpr int kSilver = 1, kExperience = 3, kGiftGold = 5, kItem = 8, kPartner = 14;
constexpr int kStoryStageType = 1;
constexpr int kStageRoute = 1, kInstanceRoute = 4;  ///< Routing rows that lead to a story stage, or an instance.

bool isListed(const Player& player, int listType, int taskId, const Tasks::Task& task) {
  const int type = player.sheet("MssionSystem_MissionTemp").row(std::to_string(taskId)).number("Mission_Type");
  // The task window lists what is still to do or to claim; a claimed story task is done with.
  if (listType == kMainAndBranch) return (type == kMain || type == kBranch) && task.state < Tasks::kClaimed;
  if (listType == kDaily) return type == kDailyMission;
  return listType == kAll;
}

/// The body of reply 20057: the tasks of that list type, each with the count of its one condition.
Body taskList(Player& player, int listType) {
  const Tasks& board = player.state<Tasks>();
  Body tasks;
  int count = 0;
  for (const auto& [id, task] : board.tasks) {
    if (!isListed(player, listType, id, task)) continue;
    ++count;
    tasks.u32(Player::kCharacterId, id, task.state, 1, 8001, task.reached).u64(0, 0, 0).u32(task.hasRead);
  }
  return Player::head().u32(listType, count).append(tasks).u32(board.doneToday, board.freeRefreshesUsed);
}

void listTasks(Player& player, Request& request) {
  request.skipHead();
  request.reply(taskList(player, request.u32()));
}

/// Those entries of the reward text that are partners, or those that are not.
Body rewardsOf(Player& player, const std::string& rewards, bool partners, int& entries) {
  Character& character = player.state<Character>();
  Body body;
  std::size_t at = 0;
  while (at < rewards.size()) {
    const std::size_t end = std::min(rewards.find(';', at), rewards.size());
    const std::string entry = rewards.substr(at, end - at);
    at = end + 1;
    const std::size_t colon = entry.find(':');
    if (colon == std::string::npos) continue;
    const int kind = std::stoi(entry.substr(0, colon));
    const int value = std::stoi(entry.substr(colon + 1));
    if ((kind == kPartner) != partners) continue;
    ++entries;
    if (kind == kSilver) body.u32(kSilver, value).u64(character.silver += value);
    if (kind == kGiftGold) body.u32(kGiftGold, value).u64(character.giftGold += value);
    if (kind == kExperience) {
      character.gainExperience(player, value);
      body.u32(kExperience, value).u64(character.experience(player)).u32(character.level);
    }
    if (kind == kItem) {
      const int count = std::stoi(entry.substr(entry.rfind(',') + 1));
      body.u32(kItem, value, 0, count, 1).append(character.addItem(value, count).record());
    }
    if (kind == kPartner) {
      // A partner, its quality and a count of one.
      const std::size_t quality = entry.find(',');
      body.append(character.givePartner(player, value,
                                        quality == std::string::npos ? 1 : std::stoi(entry.substr(quality + 1))));
    }
    if (kind != kSilver && kind != kGiftGold && kind != kExperience && kind != kItem && kind != kPartner) --entries;
  }
  return body;
}

/// A story task whose stage the captain has cleared already, before the task came, is done: that stage's monsters,
/// which it asks for, have been felled there, and the task waits to be claimed.
void countTheStageAlreadyCleared(Player& player, int taskId, Tasks::Task& task) {
  const int stage = taskStage(player, taskId);
  const auto& clears = player.state<Voyage>().clears;
  if (const auto cleared = clears.find(stage); stage == 0 || cleared == clears.end() || cleared->second == 0) return;
  task.reached = conditionCount(player, taskId);
  task.state = Tasks::kClaimable;
}

/// A claimed mission of the chain, or of the main story, puts the next one of its kind in id order under way, one
/// that the board held as not yet open too.
void openTheNextOfItsKind(Player& player, int taskId) {
  const Sheet& missions = player.sheet("MssionSystem_MissionTemp");
  const int type = missions.row(std::to_string(taskId)).number("Mission_Type");
  if (type != kChainMission && type != kMain) return;
  for (int next = taskId + 1; next < taskId + 100; ++next) {
    const std::string key = std::to_string(next);
    if (!missions.has(key) || missions.row(key).number("Mission_Type") != type) continue;
    Tasks::Task& task =
        player.state<Tasks>().tasks.try_emplace(next, Tasks::Task{Tasks::kInProgress, 0, 0}).first->second;
    if (task.state == Tasks::kNotAvailable) task.state = Tasks::kInProgress;
    if (type == kMain && task.state == Tasks::kInProgress) countTheStageAlreadyCleared(player, next, task);
    return;
  }
}

void claimReward(Player& player, Request& request) {
  request.skipHead();
  const int taskId = request.u32();
  Tasks& board = player.state<Tasks>();
  const auto task = board.tasks.find(taskId);
  if (task == board.tasks.end() || task->second.state != Tasks::kClaimable) {
    return request.reply(Player::head().u32(taskId, 1, 0, 0, board.doneToday));
  }
  task->second.state = Tasks::kClaimed;
  openTheNextOfItsKind(player, taskId);
  int entries = 0;
  const std::string rewards =
      player.sheet("MssionSystem_MissionTemp").row(std::to_string(taskId)).text("Mission_FixBonus");
  const Body granted = rewardsOf(player, rewards, entries);
  request.reply(Player::head().u32(taskId, 0, 0, entries).append(granted).u32(board.doneToday));
}

void advanceTask(Player& player, Request& request) {
  request.skipHead();
  const int taskId = request.u32();
  Tasks& board = player.state<Tasks>();
  const auto task = board.tasks.find(taskId);
  if (task == board.tasks.end()) return request.reply(Player::head().u32(taskId, 1));
  if (task->second.hasRead != 0) {
    task->second.hasRead = 0;
  } else if (task->second.state == Tasks::kAvailable) {
    task->second.state = Tasks::kInProgress;
  }
  request.reply(Player::head().u32(taskId, 0));
}

/// The newest story stage open to the character: the one that its clears have reached.
int latestStage(Player& player) {
  int latest = 0;
  for (const auto& [stageId, count] : player.state<Voyage>().clears) {
    if (stageRow(player, stageId).number("Stage_Type") == kStoryStageType) latest = std::max(latest, stageId);
  }
  return latest;
}

const Feature kTasks([](Routes& on) {
  on.request(10057, listTasks);
  on.request(10058, claimReward);
  on.request(10075, advanceTask);
  on.request(10291, [](Player& player, Request& request) { request.reply(Player::head().u32(latestStage(player))); });
  on.event("everyWindowOffered", [](Player& player) { player.state<Tasks>().putTheChainUnderWay(); });
});

}  // namespace

int taskStage(const Player& player, int taskId) {
  const std::string wording =
      player.sheet("MssionSystem_MissionTemp").row(taskId).text("MissionCompleteCondition_Desc");
  constexpr std::string_view kLink = "\"v\":";
  const std::size_t at = wording.find(kLink);
  if (at == std::string::npos) return 0;
  const std::string route = std::to_string(std::atoi(wording.c_str() + at + kLink.size()));
  const Sheet& routes = player.sheet("ScriptSystem_AutomaticRouting");
  if (!routes.has(route)) return 0;
  const int type = routes.row(route).number("Routing_Type");
  if (type != kStageRoute && type != kInstanceRoute) return 0;
  return routes.row(route).number("Routing_Value");
}

int conditionCount(const Player& player, int taskId) {
  const std::string condition = player.sheet("MssionSystem_MissionTemp").row(taskId).text("Mission_CompleteCondition");
  const std::size_t colon = condition.find(':');
  return colon == std::string::npos ? 1 : std::max(1, std::atoi(condition.c_str() + colon + 1));
}

/// The reward entries of a task's reward text, booked to the character. A partner joins first, so that the experience
/// of the same reward is hers too, as the client books it to the line-up that the reward finds her in.
Body rewardsOf(Player& player, const std::string& rewards, int& entries) {
  Body body;
  for (const bool partners : {true, false}) body.append(rewardsOf(player, rewards, partners, entries));
  return body;
}

Tasks::Tasks(const Player& player) {
  if (!player.isVeteran()) {
    tasks = {{1002, {kInProgress, 0, 1}}, {1003, {kNotAvailable, 0, 0}}, {2002, {kAvailable, 0, 1}}};
    return;
  }
  tasks = {
      {1001, {kClaimable, 1, 0}},
      {1002, {kInProgress, 1, 0}},
      {1003, {kNotAvailable, 0, 0}},
      {2001, {kInProgress, 0, 1}},
      {2002, {kAvailable, 0, 1}},
      {2003, {kClaimable, 1, 1}},
      // The last mission of the chain, claimed: the chain's tracker has nothing left to show.
      {3001, {kInProgress, 1, 0}},
      // The rest of the daily cards, which a refresh deals anew.
      {3002, {kAvailable, 0, 0}},
      {3003, {kAvailable, 0, 0}},
      {3004, {kNotAvailable, 0, 0}},
      {3005, {kAvailable, 0, 0}},
      {6001, {kClaimed, 2, 0}},
  };
}

void Tasks::countFelled(const Player& player, int stageId, const Team& foes) {
  // A story task won in fights counts the monster on its stage's card, the one that the player meets there.
  const Sheet& missions = player.sheet("MssionSystem_MissionTemp");
  const Sheet& monsters = player.sheet("SceneSystem_ChapterInfo");
  const std::string card = std::to_string(stageId) + "_1";
  if (!monsters.has(card)) return;
  const int monster = monsters.row(card).number("Monster_ID");
  for (auto& [taskId, task] : tasks) {
    if (task.state != kInProgress || missions.row(std::to_string(taskId)).number("Mission_Type") != kMain) continue;
    if (stageId != taskStage(player, taskId)) continue;
    task.reached += int(std::ranges::count(foes.fighters, monster, &Fighter::monsterId));
    if (task.reached >= conditionCount(player, taskId)) task.state = kClaimable;
  }
}

void Tasks::countVisit(Player& player, int taskId) {
  const auto task = tasks.find(taskId);
  if (task == tasks.end() || task->second.state != kInProgress) return;
  task->second.reached = conditionCount(player, taskId);
  task->second.state = kClaimable;
  // The task that was done shows so at once, where the player's other lists would tell it only after the next fight.
  player.push(kTaskListReply, taskList(player, kAll));
}

void Tasks::putTheChainUnderWay() {
  constexpr int kFirst = 5901, kCurrent = 5903, kLast = 6001;
  tasks.erase(kLast);
  for (int done = kFirst; done < kCurrent; ++done) tasks[done] = {kClaimed, 1, 0};
  tasks[kCurrent] = {kClaimable, 1, 0};
}

}  // namespace sandbox
