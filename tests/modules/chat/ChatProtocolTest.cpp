/*
 * Spells out message bodies byte by byte, then checks that requests write exactly those bytes and
 * that records read them back. Bytes encodes the fields, stream() turns them into a rewound
 * DataStream, and read() hands that to wire::read, so the expected layouts do not depend on the
 * code under test. Order and width of the fields are the contract, because the bytes carry no
 * field names. The later tests leave the wire for the text side: name links, tabs, colours, hints
 * and the word filter.
 */
#include <gmock/gmock.h>

#include "mdata/WireMessage.h"
#include "modules/chat/model/ChatMessages.h"
#include "modules/chat/model/ChatRecords.h"
#include "runtime/core/Clock.h"
#include "support/AppTest.h"
#include "support/Tables.h"

namespace kesra::chat {
namespace {

using testing::ElementsAre;

/// Little-endian bytes of 32-bit words, 16-bit units and UTF-16 texts.
struct Bytes {
  std::vector<std::uint8_t> bytes;
  Bytes& u32(std::uint32_t word) {
    // The low byte goes first: 1000, or 0x3E8, becomes E8 03 00 00.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
    return *this;
  }
  Bytes& u16(std::uint16_t unit) {
    bytes.push_back(static_cast<std::uint8_t>(unit));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    return *this;
  }
  Bytes& text(std::u16string_view units) {
    for (const char16_t unit : units) u16(unit);
    return *this;
  }
  // The length in front counts bytes, not characters, so Ann is announced as 6.
  Bytes& sized(std::u16string_view units) { return u32(2 * static_cast<std::uint32_t>(units.size())).text(units); }
  /// A speaker: id, figure, name, level, VIP, quality, rank, faction, image, world rank.
  Bytes& speaker(int id, std::u16string_view name, int quality = 1) {
    // The name is the one field of variable length, so a wrong length there shifts everything
    // after it.
    return u32(id).u32(0).sized(name).u32(10).u32(0).u32(quality).u32(0).u32(0).u32(0).u32(0);
  }
  DataStream stream() const {
    DataStream made;
    for (const auto byte : bytes) made.writeByte(byte);
    // Reading starts at the current position, so it has to go back to the first byte after the
    // writing.
    made.setPosition(0);
    return made;
  }
};

class ChatProtocolTest : public test::AppTest {
 protected:
  // Only quality 1 has a colour, which lets the name link test meet a missing row with quality 5.
  ChatProtocolTest() { test::putGrid("MonsterSystem_PartnerColor", {"Quality", "Quality_Color"}, {{1, "00FF00"}}); }

  static std::vector<std::uint8_t> bodyOf(const rt::Ref<MessageVO>& request) {
    const auto& body = request->outgoingBody();
    return {body.bytes().begin(), body.bytes().end()};
  }
  template <class Record>
  static Record read(const Bytes& bytes) {
    auto stream = bytes.stream();
    return wire::read<Record>(stream);
  }
};

TEST_F(ChatProtocolTest, EachChannelHasItsLayoutAndNoAngleBracketLeavesTheClient) {
  // Angle brackets become 《 and 》, so typed text cannot open a tag in the markup of a line.
  const auto text = withoutAngleBrackets("<b>05");
  EXPECT_EQ(text, "《b》05");
  const std::u16string units = u"《b》05";
  // The text closes each request without a length in front. The channel takes 16 bits and follows
  // the word 10, except in a faction line, where it precedes it. The guild id 77 and the receiver
  // 9 come right after the leading zero.
  EXPECT_EQ(bodyOf(lineRequest(kWorld, text)), Bytes().u32(0).u32(10).u16(1).text(units).bytes);
  EXPECT_EQ(bodyOf(lineRequest(kGuild, text, 77)), Bytes().u32(0).u32(77).u32(10).u16(2).text(units).bytes);
  EXPECT_EQ(bodyOf(lineRequest(kFaction, text)), Bytes().u32(0).u16(3).u32(10).text(units).bytes);
  EXPECT_EQ(bodyOf(lineRequest(kPrivate, text, 9)), Bytes().u32(0).u32(9).u32(10).u16(4).text(units).bytes);
  EXPECT_EQ(lineRequest(kFaction, text)->messageID, kFactionLine);
}

TEST_F(ChatProtocolTest, ALineReadsItsSpeakerAndItsTextUpToTheFirstZero) {
  // After the speaker come the channel, the time, a zero word and the sized text.
  const auto line = read<ChatLine>(Bytes().u32(0).speaker(5, u"Ann").u32(kWorld).u32(1000).u32(0).sized(u"hi\0x")).line;
  EXPECT_EQ(line->personID, 5);
  EXPECT_EQ(line->personName, "Ann");
  EXPECT_EQ(line->type, kWorld);
  EXPECT_EQ(line->time, 1000);
  EXPECT_EQ(line->info, "hi");

  // An odd length reads its whole units; an empty one is empty; one past the body fails the reading.
  EXPECT_EQ(read<ChatLine>(Bytes().u32(0).speaker(5, u"A").u32(1).u32(0).u32(0).u32(5).text(u"abc")).line->info, "ab");
  EXPECT_EQ(read<ChatLine>(Bytes().u32(0).speaker(5, u"A").u32(1).u32(0).u32(0).u32(0)).line->info, "");
  // The length announces 400 bytes but only the four of ab follow, so the reading has to throw and
  // not return a shortened text.
  EXPECT_THROW(read<ChatLine>(Bytes().u32(0).speaker(5, u"A").u32(1).u32(0).u32(0).u32(400).text(u"ab")),
               EndOfDataError);
  // Here the excessive length belongs to the speaker's name, so the nested reading has to fail in
  // the same way.
  EXPECT_THROW(read<ChatLine>(Bytes().u32(0).u32(5).u32(0).u32(9999).text(u"A")), EndOfDataError);
}

TEST_F(ChatProtocolTest, NoticesAndAnnouncementsKeepTheirOrderOfFieldsAndHugeCountsFail) {
  // The third word counts the notices, and six more words precede the first one. Each notice is
  // then a word for its places, a sized text and four words holding its times. The place word 6
  // shows a notice in chat and bar, and 2 in neither.
  const auto pushed = read<SystemNotices>(Bytes()
                                              .u32(0)
                                              .u32(1)
                                              .u32(2)
                                              .u32(0)
                                              .u32(0)
                                              .u32(0)
                                              .u32(0)
                                              .u32(0)
                                              .u32(0)
                                              .u32(6)
                                              .sized(u"both")
                                              .u32(10)
                                              .u32(0)
                                              .u32(20)
                                              .u32(0)
                                              .u32(2)
                                              .sized(u"none")
                                              .u32(0)
                                              .u32(0)
                                              .u32(0)
                                              .u32(0));
  ASSERT_EQ(pushed.notices.size(), 2u);
  EXPECT_EQ(pushed.notices[0].outStr, "both");
  EXPECT_TRUE(pushed.notices[0].inChat() && pushed.notices[0].inBar());
  EXPECT_FALSE(pushed.notices[1].inChat() || pushed.notices[1].inBar());
  EXPECT_EQ(pushed.notices[0].endTime, 20);
  // The count promises 0x7FFFFFFF notices and none follows. The reading must stop at the end of
  // the body with an error.
  EXPECT_THROW(read<SystemNotices>(Bytes().u32(0).u32(1).u32(0x7FFFFFFF).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0)),
               EndOfDataError);

  // The word 4 equals the byte length of hi and stands before the kind, so the text itself follows
  // without a length.
  const auto announced = read<Announcement>(Bytes().u32(0).u32(4).u32(Announcement::kBar).text(u"hi"));
  EXPECT_EQ(announced.kind, Announcement::kBar);
  EXPECT_EQ(announced.text, "hi");

  // The boss name sits between three words and the difficulty; the player comes next, and the
  // closing zero is an empty reward list.
  const auto boss =
      read<BossDefeated>(Bytes().u32(0).u32(3).u32(1).u32(2).sized(u"Kraken").u32(1).speaker(8, u"Bo").u32(0));
  EXPECT_EQ(boss.boss, "Kraken");
  EXPECT_EQ(boss.player->roleName, "Bo");
  EXPECT_THROW(read<StageCleared>(Bytes().u32(0).u32(2).sized(u"S").speaker(8, u"Bo").u32(100000)), EndOfDataError);
  // A champion has no leading word: the speaker starts at the first byte.
  EXPECT_EQ(read<ArenaChampion>(Bytes().speaker(3, u"Cy")).player->roleId, 3);
}

TEST_F(ChatProtocolTest, ANameLinkCarriesItsNameEscapedAndCommasSurviveTheClick) {
  EXPECT_EQ(nameLink(7, "Ann", 1), "<font color='#ff00'><u><a href='event:7,Ann,1'>Ann</a></u></font>");
  // The fault has to be announced before the call that causes it. Quality 5 has no row, yet the
  // link is still built, with colour 0.
  expectFault("MonsterSystem_PartnerColor 5");
  EXPECT_EQ(nameLink(7, "<i>", 5), "<font color='#0'><u><a href='event:7,&lt;i&gt;,5'>&lt;i&gt;</a></u></font>");

  // The id ends at the first comma and the quality starts after the last one, so a comma inside
  // the name stays part of it.
  const auto target = readNameLink("12,Mr, Big,3");
  ASSERT_TRUE(target);
  EXPECT_EQ(target->id, 12);
  EXPECT_EQ(target->name, "Mr, Big");
  EXPECT_EQ(target->quality, 3);
  // Without commas there is no name or quality to take, so no target is returned.
  EXPECT_FALSE(readNameLink("12"));
}

TEST_F(ChatProtocolTest, LinesTakeTheirTabsColoursAndHints) {
  // The apostrophe comes out as a double quote in the shown text.
  EXPECT_EQ(lineMarkup("it's", lineColor(kGuild, kAllTab)), "<font color=\"#00FF00\">it\"s</font>");
  EXPECT_EQ(lineColor(kPostedLine, kFaction), "#eb6877");
  // A faction line shows under the common tab and its own, a system line only under the common
  // one, and an unknown type under none.
  EXPECT_THAT(tabsOf(kFaction), ElementsAre(kAllTab, kFaction));
  EXPECT_THAT(tabsOf(kSystemLine), ElementsAre(kAllTab));
  EXPECT_TRUE(tabsOf(16).empty());
  EXPECT_EQ(refusalHint(3), "发送信息太频繁，请休息一下！");
  // The offline refusal has no fixed hint, because its line names the person and is made by
  // offlineLine.
  EXPECT_FALSE(refusalHint(Refusal::kOffline));
  EXPECT_FALSE(refusalHint(8));
  EXPECT_EQ(offlineLine("Bo"), "<font color='#FF0000'>Bo不在线，消息发送失败！</font>");

  // The time is built from local parts, so the expected 07:05 holds in any time zone. It also
  // shows that hours and minutes are padded to two digits.
  const double at = rt::fromLocalTime({.year = 2026, .month = 5, .day = 1, .hour = 7, .minute = 5}).ms;
  EXPECT_EQ(privateHeader("我", at), "我：           07:05");
}

TEST_F(ChatProtocolTest, TheFilterTriggersOnTheWordAsWrittenAndMasksItInAnyCase) {
  // Two of the words hold characters special to regular expressions. They must match literally:
  // a.b leaves aXb alone, and (x must not break the pattern.
  const std::vector<std::string> words = {"bad", "a.b", "(x"};
  EXPECT_EQ(chatRegExp("bad BAD Bad", words), "*** *** ***");
  // The listed word is bad in lower case, and without that exact spelling in the line nothing is
  // masked.
  EXPECT_EQ(chatRegExp("BAD only", words), "BAD only");
  EXPECT_EQ(chatRegExp("aXb a.b (x", words), "aXb *** **");
}

}  // namespace
}  // namespace kesra::chat
