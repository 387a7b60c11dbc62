#include <array>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Town.h"

namespace sandbox {
namespace {

constexpr int kTownMap = 1;
constexpr int kStrollIntervalMs = 3000;
/// How far a stroller walks to either side of his spot.
constexpr int kWander = 20;

const std::array<Stroller, 6> kStrollers = {{
    {.id = 200001, .name = "红胡子安妮", .look = 1002, .quality = 5, .rank = 8, .title = 1, .aura = 3},
    {.id = 200002, .name = "浪里白条", .look = 1004, .quality = 3, .rank = 4},
    {.id = 200003, .name = "罗盘老乔", .look = 1003, .quality = 4, .rank = 6},
    {.id = 200004, .name = "小海雀", .look = 1005, .quality = 2, .rank = 2},
    {.id = 200005, .name = "风暴之眼", .look = 1006, .quality = 4, .rank = 7, .title = 3},
    {.id = 200006, .name = "咸鱼船长", .look = 1001, .quality = 1, .rank = 1},
}};

struct Spot {
  int x = 0, y = 0;
};

/// Where on the quay each stroller has his spot, in the order of `kStrollers`, for each build. The camera follows the
/// captain, and every screen shows its own stretch of the quay around the places where he comes in and where he walks
/// up to a townsman; there the menus above, the chat and the bars below and the townsmen's signs leave a stroller with
/// his names little room. Each spot stands a stroller whole and clear on the screens of his build that show it, or out
/// of their view, on as many of them as the quay allows. The mouse build's menus, tracer and chat leave no such room on
/// its screens up to 1250 wide, and its strollers keep to the quay's ends, past what those show.
constexpr std::array<Spot, 6> kTouchSpots = {
    {{2060, 942}, {1680, 844}, {1000, 830}, {1100, 844}, {1480, 900}, {1900, 844}}};
constexpr std::array<Spot, 6> kMouseSpots = {
    {{2060, 820}, {2160, 820}, {100, 946}, {2260, 820}, {2110, 890}, {2210, 890}}};

}  // namespace

/// The same walk in every run: each strolls a little to and fro about his spot, rests now and then, and is away for a
/// while.
std::vector<Stroller> strollersAt(int beat, bool forTheMouseBuild) {
  const auto& spots = forTheMouseBuild ? kMouseSpots : kTouchSpots;
  std::vector<Stroller> present;
  for (int n = 0; n < int(kStrollers.size()); ++n) {
    if ((beat + n * 5) % 30 >= 25) continue;
    const int step = (beat + n) / 2 + n * 3;
    Stroller& stroller = present.emplace_back(kStrollers[n]);
    stroller.x = spots[n].x + step * 13 % (2 * kWander + 1) - kWander;
    stroller.y = spots[n].y;
  }
  return present;
}

namespace {

void stroll(Player& player) {
  Town& town = player.state<Town>();
  if (town.isLively && player.state<Character>().mapId == kTownMap)
    pushStrollers(player, strollersAt(town.beat++, servesTheMouseBuild(player.scenario())));
  player.after(kStrollIntervalMs, stroll);
}

const Feature kTown([](Routes& on) {
  on.ignore({10163});
  on.event("entered", [](Player& player) {
    if (player.isVeteran()) player.after(kStrollIntervalMs / 3, stroll);
  });
});

}  // namespace

void pushStrollers(Player& player, const std::vector<Stroller>& strollers) {
  // Both builds have the same pictures here, so each is told the positions as a client of its own kind would send them.
  const int touchMark = servesTheMouseBuild(player.scenario()) ? 0 : 40000;
  Body body = Player::head().u32(0, 0, 0, strollers.size());
  for (const Stroller& one : strollers) {
    body.u32(one.id, one.look).sized(Body().text(one.name));
    body.u32(60, 0, one.quality, one.rank, 0, one.outfit, one.title, one.x, one.y + touchMark, one.aura);
  }
  player.push(30036, body);
}

}  // namespace sandbox
