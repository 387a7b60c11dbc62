/*
 * Reads the guild battle's replies from the wire and registers them with the message factory. Each
 * parse reads into local variables first and assigns the members only when the whole body has been
 * read, so a failed read leaves the earlier values in place. The entries read themselves from the
 * same stream, so their order and that of their fields must match the wire exactly.
 */
#include "modules/unionbattle/model/UnionBattleMessages.h"

#include <algorithm>

#include "engine/utils/ValtekDebug.h"
#include "mdata/MessageFactory.h"

namespace kesra::unionbattle {
namespace {

/// A count of the wire; one of 0 or less reads nothing.
std::uint32_t entriesOf(std::int32_t count) { return static_cast<std::uint32_t>(std::max(count, 0)); }

/// Puts the body back at its start even when a read fails, for the readers after this one.
struct Rewind {
  DataStream& body;
  // As a destructor this also runs when an exception leaves the parse, which a plain call at its
  // end would not.
  ~Rewind() { body.setPosition(0); }
};

}  // namespace

void MsgUnionFightPowerInfo::readFromSteam(DataStream& stream) {
  // The summary's constructor takes its part of the stream first; the three numbers read below
  // follow it directly.
  const BaseCharacter summary(stream);
  charID = summary.roleId;
  charName = summary.roleName;
  quality = summary.quality;
  camp = summary.forces;
  wire::read(stream, maxHP, currHP, winCount);
  ValtekDebug::log("MsgUnionFightPowerInfo", charID, charName, quality, camp, maxHP, currHP, winCount);
}

void MsgUnionSingleFightResult::readFromSteam(DataStream& stream) {
  wire::read(stream, *this);
  ValtekDebug::log("MsgUnionSingleFightResult", unionName, playerID, shipID, partnerName, level, quality, camp, maxHP,
                   HPBeforeFight, HPAfterFight);
  ValtekDebug::log("MsgUnionSingleFightResult", enemyUnionName, enemyPlayerID, enemyShipID, enemyPartnerName,
                   enemyLevel, enemyQuality, enemyCamp, enemyMaxHP, enemyHPBeforeFight, enemyHPAfterFight);
}

void MsgUnionFightPlayerInfo::readFromSteam(DataStream& stream) {
  wire::read(stream, *this);
  ValtekDebug::log("MsgUnionFightPlayerInfo", turn, unionID, unionName, charID, charName, quality, camp, maxHP, currHP,
                   static_cast<double>(fighterID));
}

void UnionBattleResultMessegeVo::parse(DataStream& body) {
  const Rewind rewind{body};
  body.setPosition(0);
  std::int32_t serial = 0, character = 0, outcome = 0, state = 0, turn = 0;
  std::int64_t rest = 0;
  wire::read(body, serial, character, outcome, state, turn, rest);
  ValtekDebug::log(kName, serial, character, outcome, state, turn, static_cast<double>(rest));
  std::vector<MsgUnionFightPowerInfo> fighters;
  std::vector<MsgUnionSingleFightResult> duels;
  bool alive = false;
  // With any other result no lists are read, so both end up empty and the player counts as not
  // alive.
  if (outcome == Result_OK) {
    const std::int32_t fighterCount = wire::read<std::int32_t>(body);
    for (std::uint32_t i = 0; i < entriesOf(fighterCount); ++i) {
      // Checked before each entry, so that a count larger than the body fails where the data ends.
      body.require(1);
      fighters.emplace_back(body);
      // The character id from the head of the record is the player's own; one match among the
      // fighters is enough.
      if (fighters.back().charID == character) alive = true;
    }
    const std::int32_t duelCount = wire::read<std::int32_t>(body);
    for (std::uint32_t i = 0; i < entriesOf(duelCount); ++i) {
      body.require(1);
      duels.emplace_back(body);
    }
    ValtekDebug::log(kName, fighterCount, duelCount);
  }
  connectSerial = serial;
  charID = character;
  result = outcome;
  activityState = state;
  currTurn = turn;
  // Narrowed from 64 bits to 32, which hold up to 2147483647 milliseconds, a little over 24 days.
  restTime = static_cast<std::int32_t>(rest);
  fightPowerList = std::move(fighters);
  // Taken from the list and not from the wire, so a wire count of -1 becomes 0 here.
  fightPowerCount = static_cast<std::int32_t>(fightPowerList.size());
  fightList = std::move(duels);
  fightCount = static_cast<std::int32_t>(fightList.size());
  bSelfAlive = alive;
}

// An index past the end is ignored. Later fighters move down by one, so after removing index 1 of
// three, the last one is at index 1. The alive flag is not changed.
void UnionBattleResultMessegeVo::removeFighter(std::size_t index) {
  if (index >= fightPowerList.size()) return;
  fightPowerList.erase(fightPowerList.begin() + static_cast<std::ptrdiff_t>(index));
  fightPowerCount = static_cast<std::int32_t>(fightPowerList.size());
}

// The pointer leads into the map and is valid only until the entry is removed or another parse
// replaces the map.
const MsgUnionFightPlayerInfo* UnionBattleCharInfoResultMessageVo::entryOf(std::int32_t turn) const {
  const auto found = enemyList.find(turn);
  return found == enemyList.end() ? nullptr : &found->second;
}

void UnionBattleCharInfoResultMessageVo::parse(DataStream& body) {
  const Rewind rewind{body};
  body.setPosition(0);
  std::int32_t serial = 0, character = 0, hp = 0, count = 0;
  wire::read(body, serial, character, hp, count);
  ValtekDebug::log(kName, serial, character, hp, count);
  std::map<std::int32_t, MsgUnionFightPlayerInfo> entries;
  for (std::uint32_t i = 0; i < entriesOf(count); ++i) {
    body.require(1);
    MsgUnionFightPlayerInfo entry(body);
    // An entry with a turn below 1 is read, to keep the stream in step, but not kept. Of two
    // entries for turn 3, the later one stays.
    if (entry.turn >= 1) entries.insert_or_assign(entry.turn, std::move(entry));
  }
  connectSerial = serial;
  charID = character;
  currHP = hp;
  // This is the count as sent, which can differ from the map's size: five entries, one of them for
  // turn 0, give 5 here but at most 4 in the map.
  enemyListLength = count;
  enemyList = std::move(entries);
}

// Both ids share one notification, so its receiver has to tell the replies apart by their type.
void registerReplies(std::string_view notification) {
  const auto factory = MessageFactory::getInstance();
  factory->registerMessageCallBack<UnionBattleCharInfoResultMessageVo>(UnionBattleCharInfoResultMessageVo::kId,
                                                                       notification);
  factory->registerMessageCallBack<UnionBattleResultMessegeVo>(UnionBattleResultMessegeVo::kId, notification);
}

}  // namespace kesra::unionbattle
