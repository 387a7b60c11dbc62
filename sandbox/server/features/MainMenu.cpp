// The answers to what the main menu asks after the login.
#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"

namespace sandbox {
namespace {

// Dividing a time by this and multiplying back drops the time of day, which leaves midnight as
// counted from the epoch.
constexpr std::int64_t kDayMs = 86'400'000;

const Events& eventsOf(Player& player) { return player.state<Events>(); }

// The first entry is also the pattern that the consumption rankings copy once they are asked for.
constexpr int kRankingLists[] = {138, 139, 140, 141, 142, 143, 144, 209, 210};
/// The three consumption rankings, which run only when asked for.
constexpr int kConsumptionRankings[] = {170, 211, 219};

}  // namespace

// The ranking windows open at yesterday's midnight and last seven days: made on day 100, they run
// from day 99 to day 106. The award span is the same as the ranking's own.
Events::Events(const Player& player) {
  const std::int64_t start = player.nowMs() / kDayMs * kDayMs - kDayMs, end = start + 7 * kDayMs;
  for (const int list : kRankingLists) times[list] = {start, end, start, end};
  // The points shop and two of its special offers.
  activities.insert({145, 147, 149});
  // The exchange NPC's plain rows and one of its festival rows.
  activities.insert({134, 164});
  // The snow seller.
  activities.insert(153);
}

namespace {

// A window stored in `times` wins; otherwise one is worked out from the current day, so that every
// activity gets an answer.
void sendActivityTimes(Player& player, Request& request) {
  request.skip(4);
  const int activity = request.u32();
  if (const auto own = eventsOf(player).times.find(activity); own != eventsOf(player).times.end()) {
    const auto& [start, end, awardStart, awardEnd] = own->second;
    return request.reply(Body().u32(Player::kSerial, activity, 0).u64(start, end, awardStart, awardEnd));
  }
  const std::int64_t today = player.nowMs() / kDayMs * kDayMs;
  // A listed activity began yesterday and is running. For others the window began 30 days ago, so
  // it ended 23 days ago and its award day 22 days ago: the client sees it as over.
  const std::int64_t start = today - (eventsOf(player).activities.contains(activity) ? 1 : 30) * kDayMs;
  const std::int64_t end = start + 7 * kDayMs;
  request.reply(Body().u32(Player::kSerial, activity, 0).u64(start, end, end, end + kDayMs));
}

void sendBuffs(Player& player, Request& request) {
  Body reply = Player::head().u32(eventsOf(player).buffs.size());
  for (int buff : eventsOf(player).buffs) reply.u32(buff);
  request.reply(reply);
}

// Only stores the flag; the request gets no reply.
void recordFlag(Player& player, Request& request) {
  request.skipHead();
  player.state<Character>().flags.insert(request.u32());
}

const Feature kMainMenu([](Routes& on) {
  const auto answer = [&](int id, Body (*reply)(const Events&)) {
    on.request(id, [reply](Player& player, Request& request) { request.reply(reply(eventsOf(player))); });
  };
  answer(10193, [](const Events& now) { return Body().u32(Player::kSerial, now.worldBoss); });
  answer(10196, [](const Events& now) { return Body().u32(Player::kSerial, now.siege); });
  answer(10283, [](const Events& now) { return Body().u32(Player::kSerial, now.guildNews ? 2 : 0); });
  on.request(10285, sendBuffs);
  on.request(10304, sendActivityTimes);
  on.request(10145, recordFlag);
  on.event("everyWindowOffered", [](Player& player) {
    Events& events = player.state<Events>();
    // Until this event the three rankings fall to the 30-day case of `sendActivityTimes` and count
    // as over; the stored copy makes them run.
    for (const int ranking : kConsumptionRankings) events.times[ranking] = events.times[kRankingLists[0]];
  });
});

}  // namespace
}  // namespace sandbox
