/*
 * Covers the arena's data from the bytes of a reply to the lines of text the player reads.
 * ArenaBytes writes replies in wire order, the readers turn them into records, and the text
 * functions turn records into linked and coloured lines. The links carry ids and names inside the
 * text, so the tests also read them back. Numbers around 2^31 and 2^32 come up throughout, because
 * ids and money must not be cut or change their sign.
 */
#include <gmock/gmock.h>

#include <limits>

#include "modules/arena/model/ArenaLines.h"
#include "modules/arena/model/ArenaMessages.h"
#include "runtime/core/Text.h"
#include "support/AppTest.h"
#include "support/Tables.h"

namespace kesra::arena {
namespace {

// Builds a reply body by chained calls. Each call appends, so the order of the calls is the order
// of the fields.
struct ArenaBytes {
  std::vector<std::uint8_t> bytes;
  // Writes the lowest byte first. 0x0102 becomes the bytes 2, 1, 0, 0.
  ArenaBytes& u32(std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
    return *this;
  }
  // The low word goes first, so 2^32 + 7 is written as 7 and then 1.
  ArenaBytes& u64(std::uint64_t value) { return u32(static_cast<std::uint32_t>(value)).u32(value >> 32); }
  /// A fixed-width text, padded with zero units.
  ArenaBytes& text(std::u16string_view units, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
      const char16_t unit = i < units.size() ? units[i] : 0;
      bytes.push_back(static_cast<std::uint8_t>(unit));
      bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return *this;
  }
  // A player's summary as the replies carry it. The name is preceded by its length in bytes, two
  // for each unit, and has no padding: "Cy" is written with the length 4.
  ArenaBytes& summary(int id, std::u16string_view name, int quality, int faction) {
    u32(id).u32(1001).u32(2 * static_cast<std::uint32_t>(name.size())).text(name, name.size());
    return u32(30).u32(2).u32(quality).u32(4).u32(faction).u32(0).u32(9);
  }
  // Makes a new stream at position 0 and leaves the builder unchanged.
  DataStream stream() const {
    DataStream made;
    for (const auto byte : bytes) made.writeByte(byte);
    made.setPosition(0);
    return made;
  }
};

class ArenaRecordsTest : public test::AppTest {
 protected:
  // Only quality 3 has a colour and only influence 2 a name. Quality 9, which the defender in
  // fight() has, is left out so that a missing row can be tested.
  ArenaRecordsTest() {
    test::putGrid("MonsterSystem_PartnerColor", {"Partner_Quality", "Quality_Color"}, {{3, "4FB4FF"}});
    test::putGrid("CharacterSystem_InfluenceConfig", {"ID", "Influence_ID", "Influence_Name"}, {{2, 2, "绛湾"}});
  }

  // By default the attacker climbs from 12 to 7. The defender's name contains markup to test the
  // escaping, and the fight id, 4294967303, doesn't fit in 32 bits.
  static FIGHT_LOG_INFO fight(int attacker, int defender, int result, int attackBefore = 12, int attackAfter = 7) {
    FIGHT_LOG_INFO entry;
    entry.attackID = attacker;
    entry.attackName = "Ann";
    entry.attackQuility = 3;
    entry.attackRankingBeforeFight = attackBefore;
    entry.attackRankingAfterFight = attackAfter;
    entry.defendID = defender;
    entry.defendName = "<b>Bo</b>";
    entry.defendQuility = 9;
    entry.defendRankingBeforeFight = 7;
    entry.defendRankingAfterFight = 7;
    entry.result = result;
    entry.fightID = (std::int64_t{1} << 32) + 7;
    return entry;
  }
};

TEST_F(ArenaRecordsTest, FightLogsKeepWholeNamesAndWholeFightIds) {
  // The name fills all 32 units and leaves no zero at its end, so the reader must stop at the
  // width and not look for a terminator.
  const std::u16string full(32, u'名');
  auto stream = ArenaBytes()
                    .u32(0)
                    .u32(0)
                    .u32(1)
                    .u32(42)
                    .text(full, 32)
                    .u32(3)
                    .u32(12)
                    .u32(7)
                    .u32(43)
                    .text(u"Bo", 32)
                    .u32(1)
                    .u32(7)
                    .u32(12)
                    .u32(1)
                    .u64((std::uint64_t{1} << 32) + 7)
                    .stream();
  const auto entries = readFightLog(stream, 3);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(rt::text::length(entries[0]->attackName), 32);
  EXPECT_EQ(entries[0]->defendName, "Bo");
  EXPECT_EQ(entries[0]->fightID, (std::int64_t{1} << 32) + 7);

  // The pushed form is shorter: names of 16 units and no qualities or rankings, so attackQuility
  // keeps its 0. The fight id 2^31 must stay positive, which a signed 32-bit read would not give.
  auto pushed =
      ArenaBytes().u32(8).u32(42).text(std::u16string(16, u'a'), 16).u32(43).text(u"", 16).u32(2).u64(1u << 31);
  auto pushedStream = pushed.stream();
  const auto shortForm = FIGHT_LOG_INFO::readData(pushedStream);
  EXPECT_EQ(shortForm->attackName, std::string(16, 'a'));
  EXPECT_EQ(shortForm->fightID, std::int64_t{1} << 31);
  EXPECT_EQ(shortForm->attackQuility, 0);
}

TEST_F(ArenaRecordsTest, RepliesReadTheirLayoutsAndGuardTheirNumbers) {
  // The last value is a negative waiting time, and pvpCD must come out as 0 and not as -5000.
  auto state = ArenaBytes().u32(1).u32(2).u32(15).u32(3).u32(2).u32(4).u64(5000).u32(9).u64(std::uint64_t(-5000));
  auto stateStream = state.stream();
  const auto own = wire::read<ArenaOwnState>(stateStream);
  EXPECT_EQ(own.nowRanking, 15);
  EXPECT_EQ(own.skip, 2);
  EXPECT_EQ(own.countDown, 5000);
  EXPECT_EQ(own.pvpCD, 0);

  // 25 players at 10 to a page need 3 pages. The ranking and the title, 4 and 5, follow the
  // summary as separate words.
  auto page = ArenaBytes().u32(0).u32(0).u32(1).u32(10).u32(25).u32(1).summary(7, u"Cy", 3, 2).u32(4).u32(5);
  auto pageStream = page.stream();
  const auto heroes = wire::read<ArenaHeroPage>(pageStream);
  EXPECT_EQ(heroes.pageCount(), 3);
  ASSERT_EQ(heroes.players.size(), 1u);
  EXPECT_EQ(heroes.players[0]->name, "Cy");
  EXPECT_EQ(heroes.players[0]->force, 2);
  EXPECT_EQ(heroes.players[0]->ranking, 4);
  EXPECT_EQ(heroes.players[0]->title, 5);
  // An exact multiple must not add an empty page: 20 by 10 is 2. A page size of 0 gives 0 pages
  // instead of a division by zero.
  ArenaHeroPage twenty;
  twenty.pageSize = 10;
  twenty.total = 20;
  EXPECT_EQ(twenty.pageCount(), 2);
  twenty.pageSize = 0;
  EXPECT_EQ(twenty.pageCount(), 0);
  // A total and a page size of 2^31 and 2^32 - 1, held signed.
  twenty.total = std::numeric_limits<int>::min();
  // Held signed, -2^31 divided by -1 would be 2^31, one more than an int can hold, so the count
  // must stop at the largest int.
  twenty.pageSize = -1;
  EXPECT_EQ(twenty.pageCount(), std::numeric_limits<int>::max());

  // Money is read whole; a refusal carries none; a count of 2^31 reserves nothing and fails on the short body.
  auto paid = ArenaBytes().u32(0).u32(0).u32(1).u64(std::uint64_t{3} << 31).u64(5).u64(6).stream();
  EXPECT_EQ(wire::read<ArenaPayment>(paid).silver, double(std::uint64_t{3} << 31));
  auto refused = ArenaBytes().u32(0).u32(0).u32(7).stream();
  EXPECT_EQ(wire::read<ArenaPayment>(refused).result, 7);
  auto huge = ArenaBytes().u32(0).u32(0).u32(0x80000000u).stream();
  EXPECT_THROW(readFightLog(huge, UINT32_MAX), EndOfDataError);
}

// The key is the id followed directly by the random number, so 42 and 0.5 give "420.5". The owner
// can be found again because a number below 1 has just a single 0 before its point, and that 0
// must not be taken as part of the id.
TEST_F(ArenaRecordsTest, PortraitKeysNameTheirPlayers) {
  EXPECT_EQ(portraitKey(42, 0.5), "420.5");
  // Ids of 2^31 and more are held negative.
  for (const int id : {42, 0, -5, -2147483647}) {
    for (const double random : {0.0, 0.5, 0.999}) {
      EXPECT_EQ(portraitOwner(portraitKey(id, random)), id) << id << " " << random;
    }
  }
}

// The number of fields is checked before their words, so a player who is called "look" is still a
// player in "42,look,3". A name may contain commas: the first field is the id, the last the
// quality, and what lies between is the name, "a,b" in "42,a,b,3".
TEST_F(ArenaRecordsTest, LinksAreActionsOnlyWithTwoFields) {
  const auto replay = readArenaLink("4294967303,look");
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->kind, ArenaLink::Kind::Replay);
  EXPECT_EQ(replay->fightID, 4294967303);
  EXPECT_EQ(readArenaLink("12,copy")->kind, ArenaLink::Kind::Copy);

  const auto named = readArenaLink("42,look,3");
  EXPECT_EQ(named->kind, ArenaLink::Kind::Player);
  EXPECT_EQ(named->name, "look");
  const auto comma = readArenaLink("42,a,b,3");
  EXPECT_EQ(comma->playerID, 42);
  EXPECT_EQ(comma->name, "a,b");
  EXPECT_EQ(comma->quality, 3);
  // Without a comma there is no link, and the result is empty.
  EXPECT_FALSE(readArenaLink("nothing"));
}

TEST_F(ArenaRecordsTest, OwnFightLinesFollowTheSideAndTheResult) {
  // Announced before the first line is made, because the defender's quality 9 has no row in the
  // colour grid.
  expectFault("MonsterSystem_PartnerColor 9");
  // The second argument is the reader's own id. As the attacker, 42 reads about a challenge, and
  // the link in the line names the opponent, 43.
  const std::string won = ownFightLine(fight(42, 43, 1), 42);
  EXPECT_THAT(won, testing::HasSubstr("你挑战了"));
  EXPECT_THAT(won, testing::HasSubstr("排名升至第7位"));
  EXPECT_THAT(won, testing::HasSubstr("#0ff000'>你获胜了！"));
  // The name is escaped, and a missing colour row is #0.
  EXPECT_THAT(won, testing::HasSubstr("<font color='#0'><u><a href='event:43,&lt;b&gt;Bo&lt;/b&gt;,9'>"));
  EXPECT_THAT(won, testing::HasSubstr("event:4294967303,look"));
  EXPECT_THAT(ownFightLine(fight(42, 43, 1, 7, 7), 42), testing::HasSubstr("排名不变"));

  // The same kind of fight from the defender's side: the link now names the attacker, and result 1
  // reads as a loss. The colour comes out in small letters although the grid has "4FB4FF".
  const std::string lost = ownFightLine(fight(42, 43, 1, 12, 12), 43);
  EXPECT_THAT(lost, testing::HasSubstr("<font color='#4fb4ff'><u><a href='event:42,Ann,3'>Ann</a></u></font>"));
  EXPECT_THAT(lost, testing::HasSubstr("挑战你 ,"));
  EXPECT_THAT(lost, testing::HasSubstr("你失利了！"));
  EXPECT_THAT(ownFightLine(fight(42, 43, 3), 43), testing::HasSubstr("双方排名不变"));

  // 99 took no part in the fight, so no side is described, but the link for copying is still
  // there.
  const std::string stranger = ownFightLine(fight(42, 43, 1), 99);
  EXPECT_EQ(stranger.find("挑战"), std::string::npos);
  EXPECT_THAT(stranger, testing::HasSubstr("【复制】"));

  // Only result 1 gives a line. For 2 and 3 the optional is empty, so it must be tested before it
  // is read.
  EXPECT_THAT(*firstPlaceLine(fight(42, 43, 1)), testing::HasSubstr("升至第一名！"));
  EXPECT_FALSE(firstPlaceLine(fight(42, 43, 2)));
  EXPECT_FALSE(firstPlaceLine(fight(42, 43, 3)));
}

TEST_F(ArenaRecordsTest, AnnouncementsNameFactionsAndStreaks) {
  // Influence 2 puts its name from the grid before the player's. The players in the next
  // announcement have 0 and get no such prefix.
  auto pushed = ArenaBytes().u32(0).summary(5, u"Ann", 3, 2).u32(20).stream();
  const auto streak = readAnnouncement(Reply::kStreak, pushed);
  EXPECT_EQ(streak.streak, 20);
  EXPECT_EQ(announcementText(Reply::kStreak, streak), "绛湾<font color='#4fb4ff'>Ann</font>");

  // The first summary is the player who ended the streak and the second the one who lost it. The
  // name "A<" checks that names are escaped here too.
  auto ended = ArenaBytes().u32(0).summary(5, u"A<", 3, 0).summary(6, u"B", 3, 0).u32(10).stream();
  const auto end = readAnnouncement(Reply::kStreakEnded, ended);
  EXPECT_EQ(announcementText(Reply::kStreakEnded, end),
            "神奇！<font color='#4fb4ff'>A&lt;</font>终结了<font color='#4fb4ff'>B</font>的大杀特杀！");
  // A copy that differs only in the streak, so 9 against 10 shows where the stronger wording
  // begins.
  ArenaAnnouncement short9 = end;
  short9.streak = 9;
  EXPECT_EQ(announcementText(Reply::kStreakEnded, short9).find("神奇"), std::string::npos);

  // The reminder is given at 10 minutes, while 9 gives an empty text.
  EXPECT_THAT(rewardReminder(10), testing::HasSubstr("还有 10 分钟"));
  EXPECT_EQ(rewardReminder(9), "");
}

}  // namespace
}  // namespace kesra::arena
