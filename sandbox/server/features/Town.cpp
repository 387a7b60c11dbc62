#include <algorithm>
#include <array>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Town.h"

namespace sandbox {
namespace {

constexpr int kTownMap = 1;
constexpr int kStrollIntervalMs = 3000;
/// What a touch build adds to the row of a place it sends or is told, and above which a row is so marked.
constexpr int kTouchMark = 40000, kTouchMarkAbove = 20000;
/// How far a stroller walks to either side of his place.
constexpr int kWander = 5;
/// How many beats of the town's clock a stroller stays beside the player before the next one comes.
constexpr int kStay = 10;
/// The rows of the quay that a stroller keeps to, and its stretch short of the exit at its right end.
constexpr int kTopRow = 820, kBottomRow = 946, kLeftEnd = 100, kRightEnd = 1950;

const std::array<Stroller, 6> kStrollers = {{
    {.id = 200001, .name = "红胡子安妮", .look = 1002, .quality = 5, .rank = 8, .title = 1, .aura = 3},
    {.id = 200002, .name = "浪里白条", .look = 1004, .quality = 3, .rank = 4},
    {.id = 200003, .name = "罗盘老乔", .look = 1003, .quality = 4, .rank = 6},
    {.id = 200004, .name = "小海雀", .look = 1005, .quality = 2, .rank = 2},
    {.id = 200005, .name = "风暴之眼", .look = 1006, .quality = 4, .rank = 7, .title = 3},
    {.id = 200006, .name = "咸鱼船长", .look = 1001, .quality = 1, .rank = 1},
}};

/// Where a stroller stands beside the player, from the player's feet. The camera keeps the player in the middle of
/// every screen, or near it at the quay's ends, so that a place beside him is in sight on every screen of his build;
/// the menus above, the chat and bars below, the tracer and the townsmen's signs leave room for a stroller with his
/// names only just below the player's row and to his right, a little farther off on the large screen whose figures
/// are drawn half as large again.
constexpr Spot kBesideTheTouchCaptain{222, 60};
constexpr Spot kBesideTheMouseCaptain{125, 50};

}  // namespace

/// The same walk in every run: the strollers come by the player in turn, each strolls a little to and fro beside him
/// for a while and goes away, and the next one comes.
std::vector<Stroller> strollersAt(int beat, bool forTheMouseBuild, Spot captain) {
  const Spot beside = forTheMouseBuild ? kBesideTheMouseCaptain : kBesideTheTouchCaptain;
  const int n = beat / kStay % int(kStrollers.size());
  Stroller stroller = kStrollers[n];
  const int step = (beat + n) / 2 + n * 3;
  stroller.x = std::clamp(captain.x + beside.x + step * 13 % (2 * kWander + 1) - kWander, kLeftEnd, kRightEnd);
  stroller.y = std::clamp(captain.y + beside.y, kTopRow, kBottomRow);
  return {stroller};
}

namespace {

void stroll(Player& player) {
  Town& town = player.state<Town>();
  // Until the player says where he stands after coming back to town, none can walk beside him.
  if (player.state<Character>().mapId != kTownMap) town.captain.reset();
  if (town.isLively && town.captain)
    pushStrollers(player, strollersAt(town.beat++, servesTheMouseBuild(player.scenario()), *town.captain));
  player.after(kStrollIntervalMs, stroll);
}

/// The player tells where he stands as he walks, a touch build's row marked as it sends it.
void noteWhereThePlayerStands(Player& player, Request& request) {
  request.u32();
  const int x = request.u32(), y = request.u32();
  Town& town = player.state<Town>();
  if (player.state<Character>().mapId == kTownMap) town.captain = Spot{x, y > kTouchMarkAbove ? y - kTouchMark : y};
}

const Feature kTown([](Routes& on) {
  on.request(10163, noteWhereThePlayerStands);
  on.event("entered", [](Player& player) {
    if (player.isVeteran()) player.after(kStrollIntervalMs / 3, stroll);
  });
});

}  // namespace

void pushStrollers(Player& player, const std::vector<Stroller>& strollers) {
  // Both builds have the same pictures here, so each is told the positions as a client of its own kind would send them.
  const int touchMark = servesTheMouseBuild(player.scenario()) ? 0 : kTouchMark;
  Body body = Player::head().u32(0, 0, 0, strollers.size());
  for (const Stroller& one : strollers) {
    body.u32(one.id, one.look).sized(Body().text(one.name));
    body.u32(60, 0, one.quality, one.rank, 0, one.outfit, one.title, one.x, one.y + touchMark, one.aura);
  }
  player.push(30036, body);
}

}  // namespace sandbox
