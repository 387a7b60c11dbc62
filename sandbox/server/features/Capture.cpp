// The capture game: the player's standing, the lists of each identity, the records, the actions and their fights.
#include "sandbox/server/features/Capture.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/server/Feature.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Fights.h"
#include "sandbox/server/features/MarkupNames.h"

namespace sandbox {

Body CaptureStanding::body() const {
  Body body = Body().u32(identity, exp);
  for (const int count : counts) body.u32(count);
  return body.u64(expiration).u32(attemptsBought, presses, extractions);
}

namespace {

constexpr std::int64_t kHour = 3600000;
/// A captivity that ended in 2020.
constexpr std::int64_t kLongPast = -1'600'000'000'000;

struct Sailor {
  int id, look, level, quality, faction, identity;
  std::string name;
  const char* guild;
  int masterId = 0;
  const char* masterName = "";
  /// Relative to now; 0 for none. A negative captivity is an end long past, the same in every reply.
  std::int64_t protectionIn = 0, captivityIn = 0;
};

Body entry(Player& player, const Sailor& s) {
  const std::int64_t now = player.nowMs();
  return Body()
      .u32(s.id, s.look)
      .sized(Body().text(s.name))
      .u32(s.level, 2, s.quality, 3, s.faction, s.look, 0)
      .u32(3)
      .text(32, s.guild)
      .u32(s.identity, s.masterId)
      .text(32, s.masterName)
      .u32(50)
      .u64(s.protectionIn != 0 ? now + s.protectionIn : 0, s.captivityIn > 0 ? now + s.captivityIn : -s.captivityIn)
      .u32(0, 20);
}

std::vector<Sailor> listOf(Player& player, int type) {
  switch (type) {
    case 1:
      return {{7101, 1002, 42, 4, 1, 2, "海鸥薇拉", "怒海"},
              {7102, 1003, 45, 5, 2, 3, "铁锚老汤", "金帆商会"},
              {7103, 1004, 38, 3, 0, 1, markedOr(player, "a,b", "白鲨"), "", 7102, "铁锚老汤", kHour},
              {7104, 1005, 40, 3, 3, 1, markedOr(player, "<b>黑帆</b>", "黑帆"), "深蓝", 7102, "铁锚老汤"}};
    case 2:
      return {{7201, 1006, 36, 2, 1, 1, "浪里白条", "怒海", 7301, "独眼杰克"}};
    case 3:
      return {{7401, 1101, 41, 3, 1, 1, "珊瑚", "", Player::kCharacterId, "", 0, 20 * kHour},
              {7402, 1102, 39, 2, 0, 1, "小满", "深蓝", Player::kCharacterId, "", 10 * 60000, 2 * kHour},
              // Its captivity is over, but the list still holds it.
              {7403, 1103, 30, 2, 2, 1, "阿福", "", Player::kCharacterId, "", 0, kLongPast}};
    case 4:
      return {{7301, 1003, 50, 5, 2, 3, "独眼杰克", "怒海", 0, "", 0, 12 * kHour}};
    case 5:
      return {{7201, 1006, 36, 2, 1, 1, "浪里白条", "怒海", 7301, "独眼杰克"},
              {7202, 1101, 33, 2, 3, 1, "风暴", "", 7302, "红胡子"},
              {7203, 1102, 31, 3, 2, 1, "潮生", "金帆商会", 7302, "红胡子"},
              // On the second page of three.
              {7204, 1004, 29, 2, 1, 1, "石斑", "", 7102, "铁锚老汤"}};
    default:
      return {};
  }
}

/// The lists of free players to capture, of the player's own captives and of captives to rescue.
constexpr int kCaptureList = 1, kOwnCaptives = 3, kRescueList = 5;
/// The records of a capture and of a rescue that the player made.
constexpr int kCaptureRecord = 1, kRescueRecord = 3;
/// The experience that an interaction or a captive's work gains.
constexpr int kActionGain = 100;
/// The captain's look of a master whom no list holds.
constexpr int kMastersLook = 1003;
/// How long a fresh captive stays one.
constexpr std::int64_t kCaptivity = 24 * kHour;

bool wasRescued(const CaptureStanding& standing, int id) { return std::ranges::count(standing.rescued, id) > 0; }
bool wasCaptured(const CaptureStanding& standing, int id) { return std::ranges::count(standing.captured, id) > 0; }

/// The player's own captives: those of the list and those his captures have taken since.
std::vector<Sailor> ownCaptives(Player& player, const CaptureStanding& standing) {
  std::vector<Sailor> sailors = standing.holdsTheList ? listOf(player, kOwnCaptives) : std::vector<Sailor>{};
  for (const int id : standing.captured) {
    for (const Sailor& sailor : listOf(player, kCaptureList)) {
      if (sailor.id == id) sailors.push_back(sailor);
    }
  }
  return sailors;
}

Body listBody(Player& player, int type) {
  // Only a master has captives, and only a captive a master.
  const CaptureStanding& standing = player.state<CaptureStanding>();
  const int identity = standing.identity;
  const bool none =
      (type == 3 && identity != CaptureStanding::kMaster) || (type == 4 && identity != CaptureStanding::kCaptive);
  auto sailors = none                   ? std::vector<Sailor>{}
                 : type == kOwnCaptives ? ownCaptives(player, standing)
                                        : listOf(player, type);
  // A rescued captive is free: off the rescue list, and without a master wherever else he stands.
  if (type == kRescueList) std::erase_if(sailors, [&](const Sailor& s) { return wasRescued(standing, s.id); });
  // A captured player is the player's captive wherever he stands.
  for (Sailor& sailor : sailors) {
    if (!wasCaptured(standing, sailor.id)) continue;
    sailor.identity = CaptureStanding::kCaptive;
    sailor.masterId = Player::kCharacterId;
    sailor.masterName = "";
    sailor.captivityIn = kCaptivity;
  }
  for (Sailor& sailor : sailors) {
    if (!wasRescued(standing, sailor.id)) continue;
    sailor.identity = CaptureStanding::kFree;
    sailor.masterId = 0;
    sailor.masterName = "";
    sailor.captivityIn = 0;
  }
  Body body = Body().u32(sailors.size());
  for (const Sailor& sailor : sailors) body.append(entry(player, sailor));
  return body;
}

Body record(int type, int result, int a, const std::string& aName, int b, const std::string& bName,
            const std::string& action = "") {
  return Body()
      .u32(type, result, a)
      .text(32, aName)
      .u32(3, b)
      .text(32, bName)
      .u32(3, 0)
      .text(32, "")
      .u32(0)
      .text(32, action);
}

void sendRecords(Player& player, Request& request) {
  const std::string me = player.state<Character>().name;
  const int id = Player::kCharacterId;
  std::vector<Body> records;
  // The latest deed first.
  const auto& deeds = player.state<CaptureStanding>().deeds;
  for (auto deed = deeds.rbegin(); deed != deeds.rend(); ++deed) {
    const int list = deed->first == kCaptureRecord ? kCaptureList : kRescueList;
    for (const Sailor& sailor : listOf(player, list)) {
      if (sailor.id == deed->second) records.push_back(record(deed->first, 1, id, me, sailor.id, sailor.name));
    }
  }
  for (Body& each : std::vector<Body>{
           record(1, 1, id, me, 7401, "珊瑚"),
           record(1, 1, 7102, "铁锚老汤", id, me),
           record(5, 1, id, me, 7403, "阿福"),
           record(8, 1, 7201, "浪里白条", id, me),
           record(9, 1, id, me, 7402, "小满", "120"),
           record(4, 1, id, me, 7401, "珊瑚", "30"),
           record(1, 2, 7104, markedOr(player, "<b>黑帆</b>", "黑帆"), id, me),
           record(2, 1, id, me, 7102, "铁锚老汤"),
           record(3, 1, id, me, 7201, "浪里白条"),
           record(6, 2, id, me, 7301, "独眼杰克"),
           record(7, 1, id, me, 7301, "独眼杰克"),
           record(10, 1, id, me, 7402, "小满", "300"),
           record(11, 1, id, me, 7401, "珊瑚", "60"),
       }) {
    records.push_back(std::move(each));
  }
  Body reply = Player::head().u32(records.size());
  for (const Body& each : records) reply.append(each);
  request.reply(reply);
}

/// The sailor of that id as the lists show him, if one holds him.
std::optional<Sailor> sailorOf(Player& player, int id) {
  for (const int list : {1, 2, 3, 4, 5}) {
    for (const Sailor& sailor : listOf(player, list)) {
      if (sailor.id == id) return sailor;
    }
  }
  return std::nullopt;
}

/// The side of the sailor whom a fight of the capture game meets, as his row shows him; another player's crew for
/// someone on no list.
Team opponentSide(Player& player, int id) {
  const std::optional<Sailor> sailor = sailorOf(player, id);
  if (!sailor) return rivalTeam(player);
  return captainSide(
      player,
      {.id = id, .name = sailor->name, .look = sailor->look, .level = sailor->level, .quality = sailor->quality});
}

/// The side of a master whom a seize or a rescue meets: his own row's where a list holds him, else his as a captive's
/// row names him, at that captive's level.
Team mastersSide(Player& player, int masterId) {
  if (sailorOf(player, masterId)) return opponentSide(player, masterId);
  for (const int list : {1, 2, 3, 4, 5}) {
    for (const Sailor& captive : listOf(player, list)) {
      if (captive.masterId != masterId) continue;
      return captainSide(player, {.id = masterId,
                                  .name = captive.masterName,
                                  .look = kMastersLook,
                                  .level = captive.level,
                                  .quality = captive.quality});
    }
  }
  return rivalTeam(player);
}

/// The side that a rescue meets: the captive's master.
Team captorsSide(Player& player, int captiveId) {
  const std::optional<Sailor> captive = sailorOf(player, captiveId);
  return captive && captive->masterId != 0 ? mastersSide(player, captive->masterId) : rivalTeam(player);
}

void act(Player& player, Request& request) {
  request.skipHead();
  const int action = request.u32(), target = request.u32();
  Character& me = player.state<Character>();
  CaptureStanding& standing = player.state<CaptureStanding>();
  const bool fight = action == 1 || action == 2 || action == 3 || action == 6;
  const auto set = standing.results.find(action);
  const int result = set == standing.results.end() ? 1 : set->second;
  const bool master = standing.identity == CaptureStanding::kMaster;
  if (result == 1) {
    if (action == 12) ++standing.attemptsBought;
    if (action == 7) standing.identity = CaptureStanding::kFree;
    // The day's counts that the client raises itself, kept here too so that the next standing agrees.
    if (action == 4) ++standing.counts[4];
    if (action == 7) ++standing.counts[6];
    if (action == 8) ++standing.counts[3];
    if (action == 10) ++standing.extractions;
    if (action == 11) ++standing.presses;
    // An interaction gains experience, and so does the work that a master collects, extracts or presses out of his
    // captives, which is his standing's experience too; a release, a ransom, a call for help or a purchase gains none.
    const bool work = action == 9 || action == 10 || action == 11;
    if (work || action == 4) me.gainExperience(player, kActionGain);
    if (work) standing.exp += kActionGain;
  }
  request.reply(
      Player::head().u32(action, result).u64(me.silver, me.gold).u32(me.level).u64(me.experience(player), me.giftGold));
  if (!fight || result != 1) return;
  if (action == 1) ++standing.counts[0];
  const bool won = standing.beaten.contains(target);
  if (won && action == 1 && !wasCaptured(standing, target)) {
    standing.captured.push_back(target);
    standing.deeds.emplace_back(kCaptureRecord, target);
    // A free player's first catch is all he holds.
    if (!master) standing.holdsTheList = false;
    standing.identity = CaptureStanding::kMaster;
  }
  if (won && action == 3) {
    ++standing.counts[1];
    if (!wasRescued(standing, target)) {
      standing.rescued.push_back(target);
      standing.deeds.emplace_back(kRescueRecord, target);
    }
  }
  if (won && action == 6) {
    ++standing.counts[2];
    standing.identity = CaptureStanding::kFree;
  }
  // A seize fights the master whom it names, a rescue the captive's master; the other fights, the sailor whom they
  // were started on.
  Team foes = action == 2   ? mastersSide(player, target)
              : action == 3 ? captorsSide(player, target)
                            : opponentSide(player, target);
  (won ? shortWin(player, std::move(foes)) : loss(player, std::move(foes))).pushTo(player);
}

const Feature kCapture([](Routes& on) {
  on.request(10246, [](Player& player, Request& request) {
    request.reply(Player::head().append(player.state<CaptureStanding>().body()));
  });
  on.request(10244, [](Player& player, Request& request) {
    request.skipHead();
    const int type = request.u32();
    request.reply(Player::head().u32(type).append(listBody(player, type)));
  });
  on.request(10245, sendRecords);
  on.request(10247, act);
  on.request(10248, [](Player& player, Request& request) {
    CaptureStanding& standing = player.state<CaptureStanding>();
    if (standing.refreshResult == 1) ++standing.counts[5];
    // Amounts above 2^31, which a cut to 32 bits would lose.
    const std::int64_t rich = std::int64_t{3} << 31;
    request.reply(Player::head().u32(standing.refreshResult).u64(rich, rich).append(listBody(player, 1)).u64(rich));
  });
  on.request(10254, [](Player&, Request& request) {
    // Four: the help-me page shows three a page.
    Body reply = Player::head().u32(4);
    for (const auto& [id, name] :
         {std::pair{7501, "海歌"}, {7502, "船医露珂"}, {7503, "帆匠老周"}, {7504, "瞭望手阿岚"}}) {
      reply.u32(id, 1101).sized(Body().text(name)).u32(35, 1, 3, 2, 1, 0, 0).u32(9, 2, 100).u64(0).u32(1);
    }
    request.reply(reply);
  });
});

}  // namespace
}  // namespace sandbox
