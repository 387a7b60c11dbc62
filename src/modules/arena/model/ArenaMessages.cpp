/*
 * Decodes arena messages from the wire into records and holds the small calculations that go with
 * them. The reads consume the stream in wire order, so the order and width of the fields are the
 * protocol itself. Portrait keys are made and read back here as a pair, which lets a loaded
 * picture find its player again.
 */
#include "modules/arena/model/ArenaMessages.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/core/Value.h"

namespace kesra::arena {

rt::Ref<CMD_MSG_ArenaPlayer_Item> CMD_MSG_ArenaPlayer_Item::readData(DataStream& stream) {
  return wire::read<rt::Ref<CMD_MSG_ArenaPlayer_Item>>(stream);
}

rt::Ref<FIGHT_LOG_INFO> FIGHT_LOG_INFO::readPvPData(DataStream& stream) {
  auto entry = rt::make<FIGHT_LOG_INFO>();
  FIGHT_LOG_INFO& e = *entry;
  wire::read(stream, e.attackID, wire::text<32>(e.attackName), e.attackQuility, e.attackRankingBeforeFight,
             e.attackRankingAfterFight, e.defendID, wire::text<32>(e.defendName), e.defendQuility,
             e.defendRankingBeforeFight, e.defendRankingAfterFight, e.result, e.fightID);
  return entry;
}

// Ranks and qualities are absent from this form and keep their default of 0.
rt::Ref<FIGHT_LOG_INFO> FIGHT_LOG_INFO::readData(DataStream& stream) {
  auto entry = rt::make<FIGHT_LOG_INFO>();
  FIGHT_LOG_INFO& e = *entry;
  wire::read(stream, e.link, e.attackID, wire::text<16>(e.attackName), e.defendID, wire::text<16>(e.defendName),
             e.result, e.fightID);
  return entry;
}

int ArenaHeroPage::pageCount() const {
  if (pageSize == 0) return 0;
  // Both are held signed, so -2^31 pages of -1 would not fit.
  const double pages = std::ceil(static_cast<double>(total) / pageSize);
  return static_cast<int>(std::clamp<double>(pages, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Player 123 with 0.5 gives "1230.5". The integer part is the id followed by the 0 of the
// fraction, hence the division by ten in portraitOwner: 1230 / 10 is 123.
std::string portraitKey(int playerID, double random) { return rt::toText(playerID) + rt::toText(random); }

double portraitOwner(const std::string& key) {
  // Toward zero: a negative id's key reads below it, and rounding down would name the next one.
  return std::trunc(rt::toNumber(rt::Value(key))) / 10;
}

std::vector<rt::Ref<FIGHT_LOG_INFO>> readFightLog(DataStream& stream, std::uint32_t most) {
  std::uint32_t count = 0;
  wire::read(stream, wire::skip<8>, count);
  std::vector<rt::Ref<FIGHT_LOG_INFO>> entries;
  // Stops at whichever is smaller, the announced count or `most`; entries beyond `most` stay
  // unread in the stream.
  for (std::uint32_t i = 0; i < count && i < most; ++i) entries.push_back(FIGHT_LOG_INFO::readPvPData(stream));
  return entries;
}

ArenaAnnouncement readAnnouncement(int pushID, DataStream& stream) {
  ArenaAnnouncement read;
  wire::read(stream, wire::skip<4>);
  read.first = rt::make<BaseCharacter>(stream);
  // The second player precedes the streak on the wire, so these two reads cannot change places. A
  // field that a push does not carry stays null or 0.
  if (pushID == Reply::kNewFirstPlace || pushID == Reply::kStreakEnded) read.second = rt::make<BaseCharacter>(stream);
  if (pushID == Reply::kStreak || pushID == Reply::kStreakEnded) wire::read(stream, read.streak);
  return read;
}

}  // namespace kesra::arena
