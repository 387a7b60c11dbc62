#include <array>
#include <utility>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Town.h"

namespace sandbox {
namespace {

constexpr int kTownMap = 1;
constexpr int kStrollIntervalMs = 3000;
/// The quay's rows where the strollers walk, from the top one to just below the lowest: for the touch builds a little
/// above the rows where the player comes in, at the height of a player who has walked up to a townsman on the small
/// screens; for the mouse build at the top of the rows where he comes in, so that one beside him stands below its
/// ship plate on the screens 960 wide.
constexpr std::pair<int, int> kStrollRows{836, 842};
constexpr std::pair<int, int> kMouseStrollRows{870, 876};

const std::array<Stroller, 6> kStrollers = {{
    {.id = 200001, .name = "红胡子安妮", .look = 1002, .quality = 5, .rank = 8, .title = 1, .aura = 3, .x = 980},
    {.id = 200002, .name = "浪里白条", .look = 1004, .quality = 3, .rank = 4, .x = 380},
    {.id = 200003, .name = "罗盘老乔", .look = 1003, .quality = 4, .rank = 6, .x = 1400},
    {.id = 200004, .name = "小海雀", .look = 1005, .quality = 2, .rank = 2, .x = 1750},
    {.id = 200005, .name = "风暴之眼", .look = 1006, .quality = 4, .rank = 7, .title = 3, .x = 1200},
    {.id = 200006, .name = "咸鱼船长", .look = 1001, .quality = 1, .rank = 1, .x = 1950},
}};

}  // namespace

/// The same walk in every run: each strolls around a spot of his own, rests now and then, and is away for a while. They
/// keep to the rows about where the player comes in, as another player's captain walks the quay: there, beside him
/// where he comes in and where he stands before a townsman, they stand clear of the menus above and of the chat and
/// the bars below, on the small screens too, whose camera follows him up and down the quay. On the screen 800x480 one
/// at his place stands clear, and on the mouse build's screens 960 wide one at his place or left of him: the menus,
/// the chat and the task tracer fill the rest of the band of a figure with its names there.
std::vector<Stroller> strollersAt(int beat, bool forTheMouseBuild) {
  const auto [top, below] = forTheMouseBuild ? kMouseStrollRows : kStrollRows;
  std::vector<Stroller> present;
  for (int n = 0; n < int(kStrollers.size()); ++n) {
    if ((beat + n * 5) % 30 >= 25) continue;
    const int step = (beat + n) / 2 + n * 3;
    Stroller& stroller = present.emplace_back(kStrollers[n]);
    stroller.x += step * 137 % 240 - 120;
    stroller.y = top + step * 5 % (below - top);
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
