/*
 * Checks the messages of the two war modes, cross-server and faction, against bodies written out
 * word by word. Requests are built with create and compared as lists of words; replies go the
 * other way, from a WarBody through a static readData into a record whose fields are then checked.
 * The fixture supplies the role ID that requests carry by default and the sheets from which
 * platform names and announcement texts are looked up. The sample numbers are chosen so that a
 * lost high half, a wrong sign or a misplaced field shows up.
 */
#include <initializer_list>

#include "data/model/ModelTest.h"
#include "data/model/war/CrossServerWarMessages.h"
#include "data/model/war/ForcesWarMessages.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;

// Role 77 is what a request writes when create gets no role of its own. Platforms 1 and 2 have
// names and others do not, and the announcement rows are found by Broadcasting_Type, not by id.
class WarRecordsTest : public ModelTest {
 protected:
  WarRecordsTest() {
    role()->roleID = 77;
    putGrid("ServersBattle_ServerPlatList", {"PlatID", "PlatName"}, {{1, "蓝港"}, {2, "金沙"}});
    putGrid("Broadcasting_Broadcasting", {"id", "Broadcasting_Type", "EachOther_Msg"},
            {{1, 153, "第三条"}, {2, 124, "还有[0]分钟[0]"}, {3, 128, "剩[0]分"}, {4, 133, "开战"}});
  }
};

/// The words of a request's body.
std::vector<std::int64_t> warWords(const rt::Ref<MessageVO>& request) {
  // Reads from a new stream over the same bytes, so the position of the request's own stream plays
  // no part. Words are taken as unsigned, which lets 4'000'000'000 compare as written. A rest
  // shorter than four bytes would be ignored.
  DataStream body(request->contentData.bytes());
  std::vector<std::int64_t> words;
  while (body.bytesAvailable() >= 4) words.push_back(body.readUnsignedInt());
  return words;
}

/// A body of words and names: a name is its byte count and its units.
struct WarBody {
  DataStream stream;
  // Takes 64-bit numbers so that both 0xFFFFFFFF and 3'000'000'000 can be given; the cast keeps
  // their low 32 bits.
  WarBody& u32(std::initializer_list<std::int64_t> words) {
    for (const std::int64_t word : words) stream.writeInt(static_cast<std::int32_t>(word));
    return *this;
  }
  // Writes the low word first: 5'000'000'000 becomes 705032704 and 1. The value passes through a
  // double, so it must be whole and within 2^53.
  WarBody& u64(double value) {
    const auto whole = static_cast<std::int64_t>(value);
    return u32({whole & 0xFFFFFFFF, whole >> 32});
  }
  // The count is in bytes, two for each unit, and no padding follows: two characters give the
  // count 4 and then 4 bytes.
  WarBody& name(std::u16string_view units) {
    stream.writeInt(static_cast<std::int32_t>(units.size() * 2));
    for (const char16_t unit : units) stream.writeShort(unit);
    return *this;
  }
  // Writes exactly 64 bytes without a count. A shorter name is filled up with zeros and a longer
  // one is cut after 32 units.
  WarBody& fixed(std::u16string_view units) {
    for (std::size_t n = 0; n < 32; ++n) stream.writeShort(n < units.size() ? units[n] : 0);
    return *this;
  }
  /// A summary: id, template, name, level, VIP, quality, rank, faction, image, world rank.
  WarBody& character(int id, std::u16string_view who, int quality = 2, int faction = 1) {
    // The template 1001, level 30 and VIP 1 are the same for every character; only quality and
    // faction can be varied beside the ID and name.
    return u32({id, 1001}).name(who).u32({30, 1, quality, 0, faction, 0, 0});
  }
  // Hands out a new stream over the bytes written so far, so reading does not start where the
  // writing stopped.
  DataStream done() {
    DataStream copy(stream.bytes());
    return copy;
  }
};

TEST_F(WarRecordsTest, CrossServerRequestsWriteTheirLiteralBodies) {
  // Each body starts with a word 0. The next word is the own role 77 unless create was given a
  // subject, as with 9 and 31, and some requests stop after the 0. The last argument of 10328 lies
  // above 2^31 and must not turn negative.
  const struct {
    rt::Ref<MessageVO> request;
    int id;
    std::vector<std::int64_t> words;
  } cases[] = {
      {M10318::create(), 10318, {0, 77}},
      {M10319::create(), 10319, {0}},
      {M10320::create(), 10320, {0, 77}},
      {M10321::create(), 10321, {0, 77}},
      {M10322::create(), 10322, {0, 77}},
      {M10323::create(), 10323, {0, 77}},
      {M10324::create(9), 10324, {0, 9}},
      {M10325::create(), 10325, {0}},
      {M10326::create(31), 10326, {0, 31}},
      {M10327::create(), 10327, {0, 77}},
      {M10328::create(5, 12, 4'000'000'000u), 10328, {0, 77, 5, 12, 4'000'000'000}},
      {M10329::create(), 10329, {0}},
      {M10330::create(), 10330, {0}},
      {M10355::create(), 10355, {0, 77}},
      {M10356::create(), 10356, {0, 77}},
      {M10363::create(), 10363, {0, 0}},
  };
  for (const auto& [request, id, words] : cases) {
    EXPECT_EQ(request->messageID, id);
    EXPECT_EQ(warWords(request), words) << id;
  }
}

TEST_F(WarRecordsTest, TheBracketPlayersAndTheirPlatforms) {
  WarBody body;
  body.u32({9, 2});
  // An entry is four words, a 64-bit stake and a character. The second of the four is the
  // platform: 1 is in the sheet, while 3 in the next entry is not and yields the fallback name.
  body.u32({101, 1, 4, 0}).u64(5'000'000'000).character(55, u"阿海");
  body.u32({102, 3, 8, 0}).u64(0).character(56, u"");
  DataStream stream = body.done();
  expectReadsExactly(stream, [](DataStream& s) { M20323::readData(s); });
  const M20323 reply = M20323::readData(stream);
  ASSERT_EQ(reply.list.size(), 2u);
  EXPECT_EQ(reply.list[0]->csfid, 101);
  EXPECT_EQ(reply.list[0]->stakeNum, 5'000'000'000);
  EXPECT_EQ(reply.list[0]->BC->roleName, "阿海");
  EXPECT_EQ(reply.list[0]->platName(), "蓝港");
  EXPECT_EQ(reply.list[1]->platName(), "未知");
  EXPECT_EQ(reply.list[1]->BC->roleName, "");
}

TEST_F(WarRecordsTest, TheStateReplyCountsOnlyOneAsSignedUp) {
  // The word 2 is the case that matters: testing for non-zero would wrongly count it as signed up.
  for (const auto& [word, signedUp] : {std::pair{1, true}, {2, false}, {0, false}}) {
    DataStream stream = WarBody().u32({9, 77, 4, word}).u64(90'000).u32({0}).done();
    const M20318 reply = M20318::readData(stream);
    EXPECT_EQ(reply.isSignUp, signedUp) << word;
    EXPECT_EQ(reply.stateID, 4);
    EXPECT_EQ(reply.time, 90'000);
  }
}

TEST_F(WarRecordsTest, AViewComesOnlyWithResultOne) {
  DataStream missing = WarBody().u32({9, 3, 0}).done();
  const M20324 none = M20324::readData(missing);
  EXPECT_FALSE(none.playerInfo);
  // With result 0 the body ends after three words, and the reader must not go on to look for a
  // character.
  EXPECT_EQ(missing.bytesAvailable(), 0u);

  WarBody found;
  // The 1 is the result, followed by platform 2 and server 7. After the character come the ship
  // level, the fight number and a 64-bit value, then a count and four words for each partner, with
  // mid second and quality last.
  found.u32({9, 3, 1, 2, 7}).character(55, u"阿海").u32({25, 8800}).u64(40'000).u32({2, 1, 1010, 12, 3, 2, 1011, 9, 1});
  DataStream stream = found.done();
  expectReadsExactly(stream, [](DataStream& s) { M20324::readData(s); });
  const M20324 reply = M20324::readData(stream);
  ASSERT_TRUE(reply.playerInfo);
  EXPECT_EQ(reply.playerInfo->sid, 7);
  EXPECT_EQ(reply.playerInfo->shipLV, 25);
  EXPECT_EQ(reply.playerInfo->fightNum, 8800);
  ASSERT_EQ(reply.playerInfo->partner.size(), 2u);
  EXPECT_EQ(reply.playerInfo->partner[1]->mid, 1011);
  EXPECT_EQ(reply.playerInfo->partner[1]->quality, 1);
}

TEST_F(WarRecordsTest, ResultsAreSortedBySiteAndAnUnsetWinnerIsMinusOne) {
  // The pairs arrive as sites 9, 1 and 31 and must come out as 1, 9 and 31. A winner of 0 stays 0,
  // and only 0xFFFFFFFF becomes -1, so the winner is read as signed.
  DataStream stream = WarBody().u32({9, 3, 9, 101, 1, 0, 31, 0xFFFFFFFF}).done();
  const M20325 reply = M20325::readData(stream);
  EXPECT_THAT(reply.list, ElementsAre(M20325::Site{1, 0}, M20325::Site{9, 101}, M20325::Site{31, -1}));
}

TEST_F(WarRecordsTest, AMatchReportWithItsGames) {
  WarBody body;
  body.u32({9, 17, 17});
  body.u32({101, 1, 4, 0}).u64(0).character(55, u"阿海");
  body.u32({102, 2, 5, 0}).u64(0).character(56, u"小鱼");
  // The winner's ID and the number of games follow the two players.
  body.u32({101, 2});
  // 2^40 has a low word of 0 and a high word of 256, so dropping the high half would make the
  // fight ID 0.
  body.u32({1, 4, 55}).name(u"阿海\0\0").u32({2, 1}).u64(1ll << 40);
  body.u32({2, 5, 56}).name(u"").u32({3, 0}).u64(7);
  DataStream stream = body.done();
  expectReadsExactly(stream, [](DataStream& s) { M20326::readData(s); });
  const M20326 reply = M20326::readData(stream);
  EXPECT_EQ(reply.site, 17);
  const auto& match = *reply.thirtyTowBattle;
  EXPECT_EQ(match.player_2->BC->roleName, "小鱼");
  EXPECT_EQ(match.winid, 101);
  ASSERT_EQ(match.fightList.size(), 2u);
  EXPECT_EQ(match.fightList[0]->roleName, "阿海");
  EXPECT_EQ(match.fightList[0]->fightID, 1ll << 40);
  EXPECT_EQ(match.fightList[1]->roleName, "");
  // The platform is the first word of a game, 2 here.
  EXPECT_EQ(match.fightList[1]->platName(), "金沙");
}

TEST_F(WarRecordsTest, StakesHeatsAndBalancesBeyondThirtyTwoBits) {
  // Five words form a stake. In the first, 30000 is the amount and the last word, 2, is the pick;
  // in the second, the word 2 after the amount stands for a loss.
  DataStream stakes = WarBody().u32({9, 77, 2, 3, 101, 30000, 1, 2, 31, 102, 10000, 2, 0}).done();
  const M20327 list = M20327::readData(stakes);
  ASSERT_EQ(list.list.size(), 2u);
  EXPECT_EQ(list.list[0]->stakeNum, 30000);
  EXPECT_EQ(list.list[0]->pick, 2);
  EXPECT_EQ(list.list[1]->result, StakeInfo::kLost);

  // A stake may take the whole word: it reads back as staked, not as a negative amount.
  DataStream big = WarBody().u32({9, 77, 1, 3, 101, 3'000'000'000u, 1, 2}).done();
  EXPECT_EQ(M20327::readData(big).list.at(0)->stakeNum, 3'000'000'000);
  // The same bits mean -1 for an unset winner in M20325. Signedness therefore belongs to the
  // individual field and cannot be shared by a common reader.
  DataStream bigStake = WarBody().u32({9, 77, 5, 101, 4'294'967'295u, 1}).u64(0).done();
  EXPECT_EQ(M20328::readData(bigStake).stakeNum, 4'294'967'295);

  DataStream staked = WarBody().u32({9, 77, 5, 101, 10000, 1}).u64(4'294'967'296 + 5).done();
  const M20328 stake = M20328::readData(staked);
  EXPECT_EQ(stake.silver, 4'294'967'301);
  EXPECT_EQ(stake.getMessage(), "成功");

  DataStream collected = WarBody().u32({9, 77, 15000}).u64(6'000'000'000).done();
  const M20355 collect = M20355::readData(collected);
  EXPECT_EQ(collect.silver, 6'000'000'000);
  // The text names the amount collected, 15000, and not the new balance that follows it.
  EXPECT_EQ(collect.getMessage(), "成功提取15000沙银");

  // The 4 is pnum and the 1 after it the number of games, laid out like those of a match report.
  DataStream heats = WarBody().u32({9, 77, 4, 1, 1, 4, 55}).name(u"阿海").u32({2, 1}).u64(3).done();
  const M20321 heat = M20321::readData(heats);
  EXPECT_EQ(heat.pnum, 4);
  ASSERT_EQ(heat.list.size(), 1u);
  EXPECT_EQ(heat.list[0]->fightResult, ServerBattleResult::kWon);

  DataStream total = WarBody().u32({9, 77}).u64(30'000).done();
  EXPECT_EQ(M20356::readData(total).silver, 30'000);
  DataStream signUp = WarBody().u32({9, 77, 8}).u64(100).done();
  EXPECT_EQ(crossServerText(M20320::msg, M20320::readData(signUp).result), "沙银不足");
  DataStream upload = WarBody().u32({9, 77, 3}).done();
  EXPECT_EQ(crossServerText(M20322::msg, M20322::readData(upload).result), "不能上传");
  // A code without a text gives an empty string, so a caller needs no check of its own.
  EXPECT_EQ(crossServerText(M20322::msg, 6), "");
}

TEST_F(WarRecordsTest, ServersTopFourAndAnnouncements) {
  DataStream servers = WarBody().u32({9, 77, 2, 1, 3, 2, 14}).done();
  EXPECT_THAT(M20363::readData(servers).serverArr, ElementsAre(M20363::Server{1, 3}, M20363::Server{2, 14}));

  WarBody top;
  top.u32({9, 1, 1, 4}).character(55, u"阿海").u32({0, 100}).u64(0).u32({0});
  DataStream topStream = top.done();
  topStream.setPosition(12);  // the reader rewinds by itself
  const M20319 four = M20319::readData(topStream);
  ASSERT_EQ(four.list.size(), 1u);
  EXPECT_EQ(four.list[0]->BC->roleName, "阿海");

  // With 3 the body ends after two words and BC stays empty; with 5 a character follows. The text
  // for 3 comes from the sheet row of type 153.
  DataStream third = WarBody().u32({9, 3}).done();
  const M30257 plain = M30257::readData(third);
  EXPECT_FALSE(plain.BC);
  EXPECT_EQ(plain.getMessage(), "第三条");
  DataStream champion = WarBody().u32({9, 5}).character(55, u"阿海").done();
  expectReadsExactly(champion, [](DataStream& s) { M30257::readData(s); });
  EXPECT_EQ(M30257::readData(champion).BC->roleName, "阿海");

  DataStream stage = WarBody().u32({9, 6}).u64(1'799'999).done();
  const M30256 push = M30256::readData(stage);
  EXPECT_EQ(push.stateID, 6);
  EXPECT_EQ(push.time, 1'799'999);
}

TEST_F(WarRecordsTest, FactionRequestsWriteTheirLiteralBodies) {
  const struct {
    rt::Ref<MessageVO> request;
    int id;
    std::vector<std::int64_t> words;
  } cases[] = {
      {M10342::create(), 10342, {0, 77}},
      {M10342::create(0), 10342, {0, 0}},
      {M10343::create(), 10343, {0, 77}},
      {M10344::create(2, 300, 3'000'000'000), 10344, {0, 77, 2, 300, 3'000'000'000}},
      {M10345::create(), 10345, {0, 77}},
      {M10346::create(), 10346, {0, 77}},
      {M10347::create(), 10347, {0, 77}},
      {M10348::create(), 10348, {0, 77}},
      {M10353::create(), 10353, {0, 77}},
  };
  for (const auto& [request, id, words] : cases) {
    EXPECT_EQ(request->messageID, id);
    EXPECT_EQ(warWords(request), words) << id;
  }
}

TEST_F(WarRecordsTest, TheWarStateWithItsStakes) {
  // The word after the time is 2, and since only another value means signed up, isSignUp stays
  // false even though the war itself is in its sign-up state. Two lists follow, each with its
  // count and three words an entry: faction, kind of money, amount. The first has one entry of
  // 5000, the second has two.
  DataStream stream = WarBody().u32({9, 77, 1}).u64(1ll << 33).u32({2, 1, 2, 1, 5000, 2, 1, 6, 300, 2, 6, 100}).done();
  expectReadsExactly(stream, [](DataStream& s) { M20342::readData(s); });
  const M20342 reply = M20342::readData(stream);
  EXPECT_EQ(reply.state, forces::kSignUp);
  EXPECT_EQ(reply.time, 1ll << 33);
  EXPECT_FALSE(reply.isSignUp);
  ASSERT_EQ(reply.list.size(), 1u);
  EXPECT_EQ(reply.list[0]->value, 5000);
  ASSERT_EQ(reply.globalList.size(), 2u);
  EXPECT_EQ(reply.globalList[1]->forcesID, 2);
  EXPECT_EQ(reply.globalList[1]->moneyType, forces::kMoneyGold);
}

TEST_F(WarRecordsTest, TheStakeAnswersSilverFirst) {
  // Three 64-bit balances close the body in the order silver, gold, gift gold. Three different
  // values reveal any swap.
  DataStream stream = WarBody().u32({9, 77, 2, 1, 100, 1}).u64(3'000'000'000).u64(40).u64(6).done();
  const M20344 reply = M20344::readData(stream);
  EXPECT_EQ(reply.result, forces::kSuccess);
  EXPECT_EQ(reply.shayin, 3'000'000'000);
  EXPECT_EQ(reply.gold, 40);
  EXPECT_EQ(reply.giftGold, 6);
  EXPECT_EQ(forcesText(M20344::msg, 5), "钱不足");
  EXPECT_EQ(forcesText(M20344::msg, 9), "");
}

TEST_F(WarRecordsTest, ARoundMergesItsEndCountsAndCarriesTheFleets) {
  WarBody body;
  body.u32({9, 77, 3, 2, 60'000, 4});
  // Start and end counts come as two separate lists of faction and number, and the reader joins
  // them by faction. Faction 1 gets 30 and 25; faction 2 gets 20 and, from its later entry, 7.
  body.u32({2, 1, 30, 2, 20});       // at the start
  body.u32({3, 1, 25, 2, 9, 2, 7});  // at the end: faction 2 twice, the later holds
  body.u32({1}).character(55, u"阿海").u32({12});
  body.u32({1, 1});                          // one fleet, of faction 1
  // One opponent, faction 2, with two groups of three words: level, start and end. The groups are
  // 1, 25, 12 and 20, 3, 0, so a group may end at 0 and is still kept.
  body.u32({1, 2, 2, 1, 25, 12, 20, 3, 0});  // against 2: two groups
  // Ships without an opponent carry no end count, only level 5 and start 4.
  body.u32({1, 5, 4});                       // stays at home
  DataStream stream = body.done();
  expectReadsExactly(stream, [](DataStream& s) { M20345::readData(s); });
  const M20345 reply = M20345::readData(stream);
  EXPECT_EQ(reply.count, 2);
  EXPECT_EQ(reply.time, 60'000);
  ASSERT_EQ(reply.personList.size(), 2u);
  EXPECT_EQ(reply.personList[0]->end, 25);
  EXPECT_EQ(reply.personList[1]->end, 7);
  EXPECT_EQ(reply.topList[0]->killNum, 12);
  EXPECT_EQ(reply.topList[0]->ranking, -1);
  const auto& fleet = *reply.forcesWarProcessList.at(0);
  EXPECT_EQ(fleet.forcesID, 1);
  ASSERT_EQ(fleet.forcesWarList.at(0)->shipList.size(), 2u);
  EXPECT_EQ(fleet.forcesWarList[0]->enemyForcesID, 2);
  EXPECT_EQ(fleet.forcesWarList[0]->shipList[1]->level, 20);
  EXPECT_EQ(fleet.forcesWarList[0]->shipList[1]->end, 0);
  EXPECT_EQ(fleet.stopShips.at(0)->start, 4);

  // In this state the body stops after three words, so the reader must leave the lists empty
  // instead of reading on.
  DataStream quiet = WarBody().u32({9, 77, 4}).done();
  const M20345 over = M20345::readData(quiet);
  EXPECT_EQ(over.state, forces::kStopped);
  EXPECT_TRUE(over.forcesWarProcessList.empty());
}

TEST_F(WarRecordsTest, AReportHoldsByesOfEightBytes) {
  WarBody body;
  body.u32({9, 77, 3, 1, 0});
  // A full entry takes 172 bytes: two names of 64 bytes and 44 bytes of numbers. A bye is only its
  // round and a 0, so the reader has to decide by that second word how far to go.
  body.u32({2, 1, 8}).fixed(u"海狼帮").u32({56}).fixed(u"小鱼").u32({3, 2, 300, 100}).u64(1ll << 35).u32({1});
  body.u32({3, 0});
  DataStream stream = body.done();
  expectReadsExactly(stream, [](DataStream& s) { M20347::readData(s); });
  const M20347 reply = M20347::readData(stream);
  ASSERT_EQ(reply.list.size(), 3u);
  EXPECT_TRUE(reply.list[0]->isNull);
  EXPECT_FALSE(reply.list[1]->isNull);
  EXPECT_EQ(reply.list[1]->enemyUnionName, "海狼帮");
  EXPECT_EQ(reply.list[1]->enemyRoleName, "小鱼");
  EXPECT_EQ(reply.list[1]->currentHP, 100);
  EXPECT_EQ(reply.list[1]->fightID, 1ll << 35);
  // The third round is found only if both the bye and the full entry before it were read at their
  // right lengths.
  EXPECT_EQ(reply.list[2]->count, 3);
}

TEST_F(WarRecordsTest, StarsPollsAndPushes) {
  // Faction 2 comes with one star, whose character is followed by two words; the second of them is
  // dieI.
  DataStream stars = WarBody().u32({9, 77, 1, 2, 1}).character(55, u"阿海").u32({4, 2}).done();
  const M20346 list = M20346::readData(stars);
  EXPECT_EQ(list.list.at(0)->forcesID, 2);
  EXPECT_EQ(list.list[0]->list.at(0)->dieI, 2);

  DataStream poll = WarBody().u32({9, 77, 3, 4, 1500}).done();
  const M20348 round = M20348::readData(poll);
  EXPECT_EQ(round.count, 4);
  EXPECT_EQ(round.time, 1500);
  DataStream refresh = WarBody().u32({9, 77, 4}).done();
  EXPECT_EQ(forcesText(M20353::msg, M20353::readData(refresh).result), "未报名");

  DataStream state = WarBody().u32({9, 2}).done();
  EXPECT_EQ(M30252::readData(state).state, 2);
  // The one who was knocked out comes first and the one who did it second, which killStarP
  // confirms.
  DataStream knocked = WarBody().u32({9, 1}).character(55, u"阿海").character(56, u"小鱼", 3).done();
  const M30254 out = M30254::readData(knocked);
  EXPECT_EQ(out.dieList.at(0)->killStarP->roleName, "小鱼");
  DataStream named = WarBody().u32({9, 3}).character(55, u"阿海").done();
  EXPECT_EQ(M30255::readData(named).forcesID, 3);
}

TEST_F(WarRecordsTest, TheAnnouncementsAreFilledOnce) {
  // The type is set by hand here, so the text depends on it and on the sheet alone.
  const auto text = [](int type) {
    M30253 push;
    push.type = type;
    return push.getMsg();
  };
  EXPECT_EQ(text(1), "还有 5 分钟 5 ");
  // Types 5 and 7 share the row of type 128 and differ only in the number filled in, 10 and 1. The
  // number is set between spaces, and each [0] in a row is replaced, as the text for type 1 shows.
  EXPECT_EQ(text(5), "剩 10 分");
  EXPECT_EQ(text(7), "剩 1 分");
  EXPECT_EQ(text(2), "开战");
  // Types 0 and 8 lie just outside the range that has texts and give an empty string.
  EXPECT_EQ(text(0), "");
  EXPECT_EQ(text(8), "");
  putGrid("Broadcasting_Broadcasting", {"id", "Broadcasting_Type", "EachOther_Msg"}, {{3, 128, "变了[0]"}});
  // The row was changed after the text had first been used, and the old text stays. The sheet
  // therefore has to be in place before the first call.
  EXPECT_EQ(text(5), "剩 10 分");
}

}  // namespace
}  // namespace kesra::test
