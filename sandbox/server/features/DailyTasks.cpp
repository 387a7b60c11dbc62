// The daily task cards: quick completes, refreshes and giving up. The lists themselves are the tasks' own.
#include <algorithm>
#include <string>
#include <vector>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Tasks.h"

namespace sandbox {
namespace {

constexpr int kDailyMission = 3;

enum Result { kOk = 0, kNoTask = 2, kWrongState = 3, kNoMoney = 4 };
enum RefreshResult { kRefreshed = 0, kDayFull = 2, kRefreshNoMoney = 3 };

bool isDaily(const Player& player, int taskId) {
  const Sheet& missions = player.sheet("MssionSystem_MissionTemp");
  const std::string key = std::to_string(taskId);
  return missions.has(key) && missions.row(key).number("Mission_Type") == kDailyMission;
}

Body money(const Character& character) { return Body().u64(character.silver, character.gold, character.giftGold); }

void quickComplete(Player& player, Request& request) {
  request.skipHead();
  const int taskId = request.u32();
  Character& character = player.state<Character>();
  auto& tasks = player.state<Tasks>().tasks;
  const auto task = tasks.find(taskId);
  const auto answer = [&](int result) { request.reply(Player::head().u32(taskId, result).append(money(character))); };
  if (task == tasks.end() || !isDaily(player, taskId)) return answer(kNoTask);
  if (task->second.state != Tasks::kInProgress) return answer(kWrongState);
  const int price =
      player.sheet("MssionSystem_MissionTemp").row(std::to_string(taskId)).number("Mssion_PriceToAutoComplete");
  if (character.gold < price) return answer(kNoMoney);
  character.gold -= price;
  // Done at once: the condition is met in full, and the task counts among today's.
  task->second.state = Tasks::kClaimable;
  task->second.reached = conditionCount(player, taskId);
  Tasks& board = player.state<Tasks>();
  const int most = std::stoi(player.sheet("MssionSystem_DailyMissionConfigTemp").row("5").text("DailyMission_Max"));
  board.doneToday = std::min(board.doneToday + 1, most);
  answer(kOk);
}

/// Every card that is not under way or waiting for its reward is dealt anew, with a task that no card showed.
void refresh(Player& player, Request& request) {
  request.skipHead();
  const int kind = request.u32();
  Character& character = player.state<Character>();
  Tasks& board = player.state<Tasks>();
  const Row& config = player.sheet("MssionSystem_DailyMissionConfigTemp").row("5");
  const int next = board.freeRefreshesUsed + 1, free = config.number("Free_Count");
  const int price = kind == 1 ? config.number("Refrush_DailyMissionDataCostCount")
                              : std::min(std::max(0, next - free) * config.number("Refrush_IncreasePrice"),
                                         config.number("Refrush_MaxPrice"));
  const auto answer = [&](int result) {
    request.reply(Player::head().u32(result, board.doneToday).append(money(character)));
  };
  if (board.doneToday >= std::stoi(config.text("DailyMission_Max"))) return answer(kDayFull);
  if (character.gold < price) return answer(kRefreshNoMoney);
  character.gold -= price;
  if (kind == 0) ++board.freeRefreshesUsed;
  std::vector<int> dealt;
  for (const auto& [id, task] : board.tasks) {
    if (isDaily(player, id) && task.state != Tasks::kInProgress && task.state != Tasks::kClaimable) dealt.push_back(id);
  }
  // The tasks that no card shows come first, so that a refresh changes what the cards ask for.
  std::vector<int> deck;
  for (const Row& mission : player.sheet("MssionSystem_MissionTemp").where("Mission_Type", kDailyMission)) {
    const int id = mission.number("Mission_Id");
    if (!board.tasks.contains(id)) deck.push_back(id);
  }
  deck.insert(deck.end(), dealt.begin(), dealt.end());
  for (const int id : dealt) board.tasks.erase(id);
  // A dealt card is not new to the task window, so the first 10075 for it accepts it rather than acknowledging it.
  for (std::size_t card = 0; card < dealt.size(); ++card) board.tasks[deck[card]] = {Tasks::kAvailable, 0, 0};
  answer(kRefreshed);
}

void giveUp(Player& player, Request& request) {
  request.skipHead();
  const int taskId = request.u32();
  auto& tasks = player.state<Tasks>().tasks;
  const auto task = tasks.find(taskId);
  const bool known = task != tasks.end() && isDaily(player, taskId) && task->second.state == Tasks::kInProgress;
  if (known) task->second = {Tasks::kAvailable, 0, 0};
  request.reply(Player::head().u32(taskId, known ? kOk : kWrongState));
}

const Feature kDailyTasks([](Routes& on) {
  on.request(10083, quickComplete);
  on.request(10084, refresh);
  on.request(10085, giveUp);
});

}  // namespace
}  // namespace sandbox
