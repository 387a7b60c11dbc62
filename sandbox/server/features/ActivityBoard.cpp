// The activity board's automatic joining of the world boss and the siege.
#include "sandbox/server/Feature.h"

namespace sandbox {
namespace {

// Kept per player; both are off until toggled.
struct AutoJoin {
  bool worldBoss = false, siege = false;
};

enum Activity { kWorldBoss = 1, kSiege = 2 };

void sendSettings(Player& player, Request& request) {
  const AutoJoin& joins = player.state<AutoJoin>();
  request.reply(Player::head().u32(joins.worldBoss ? 1 : 0, joins.siege ? 1 : 0));
}

// Flips the named setting and echoes its number with 0. An unknown number, such as 3, changes
// nothing and is answered with 3 and 1. The new value is not in the reply; sendSettings reports
// it.
void toggle(Player& player, Request& request) {
  request.skipHead();
  const int activity = request.u32();
  AutoJoin& joins = player.state<AutoJoin>();
  if (activity == kWorldBoss) joins.worldBoss = !joins.worldBoss;
  if (activity == kSiege) joins.siege = !joins.siege;
  const bool known = activity == kWorldBoss || activity == kSiege;
  request.reply(Player::head().u32(activity, known ? 0 : 1));
}

const Feature kActivityBoard([](Routes& on) {
  on.request(10310, sendSettings);
  on.request(10311, toggle);
});

}  // namespace
}  // namespace sandbox
