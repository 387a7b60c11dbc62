/*
 * Checks the mail messages byte by byte: requests against expected bodies, and replies from
 * hand-built bytes to records. `MailBytes` is the common builder; its methods append and return
 * the object, so a body reads as a chain in wire order. `read` turns such bytes into a record,
 * while tests that check where reading stops keep the stream themselves. The last test covers the
 * texts that belong to the result codes.
 */
#include <gmock/gmock.h>

#include "mdata/WireMessage.h"
#include "modules/mail/model/MailMessages.h"
#include "runtime/core/Text.h"
#include "support/AppTest.h"

namespace kesra::mail {
namespace {

/// Little-endian bytes of 32-bit words and UTF-16 texts.
struct MailBytes {
  std::vector<std::uint8_t> bytes;
  MailBytes& u32(std::uint32_t word) {
    // Lowest byte first: 0x01020304 becomes 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
    return *this;
  }
  // Writes the units alone, with neither a count nor a terminator; `name` and `counted` add what
  // their fields need.
  MailBytes& text(std::u16string_view units) {
    for (const char16_t unit : units) {
      bytes.push_back(static_cast<std::uint8_t>(unit));
      bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return *this;
  }
  /// Exactly 32 units.
  MailBytes& name(std::u16string_view units) {
    // A longer text is not cut here, so callers pass at most 32 units. The case with the name of
    // 40 cuts it with substr and uses `text`.
    text(units);
    for (std::size_t n = units.size(); n < 32; ++n) zero();
    return *this;
  }
  MailBytes& counted(std::u16string_view units) {
    // The count is in bytes, two for each unit: 你好 is preceded by 4.
    return u32(2 * static_cast<std::uint32_t>(units.size())).text(units);
  }
  MailBytes& zero() {
    bytes.insert(bytes.end(), {0, 0});
    return *this;
  }
  MailBytes& append(const MailBytes& more) {
    bytes.insert(bytes.end(), more.bytes.begin(), more.bytes.end());
    return *this;
  }
  // The low word goes first. 1700000000000 needs both: 395 in the high word and 3487918080 in the
  // low one.
  MailBytes& time(std::int64_t ms) { return u32(std::uint32_t(ms)).u32(std::uint32_t(ms >> 32)); }
  DataStream stream() const {
    DataStream made;
    for (const auto byte : bytes) made.writeByte(byte);
    made.setPosition(0);
    return made;
  }
};

/// The head of a mail, up to its title's count: id, type, state, sender and receiver.
MailBytes mailHead(int id, int type, int state) {
  // Three words and twice an id with a name of 64 bytes: 12 + 68 + 68 = 148 bytes.
  return MailBytes().u32(id).u32(type).u32(state).u32(7).name(u"海风").u32(8).name(u"杰克");
}

class MailProtocolTest : public test::AppTest {
 protected:
  static std::vector<std::uint8_t> bodyOf(const rt::Ref<MessageVO>& request) {
    const auto& body = request->outgoingBody();
    return {body.bytes().begin(), body.bytes().end()};
  }
  template <class Record>
  static Record read(const MailBytes& bytes) {
    // Bytes left over after the record are not noticed here; a test that cares about them looks at
    // its own stream.
    auto stream = bytes.stream();
    return wire::read<Record>(stream);
  }
};

TEST_F(MailProtocolTest, RequestsBeginWithTwoZeroWordsAndCarryTheirFields) {
  // Eight units longer than the field, so that the request must cut it.
  std::u16string longName(40, u'x');
  const std::u16string exact(32, u'y');
  struct Case {
    rt::Ref<MessageVO> request;
    MailBytes expected;
  };
  const Case cases[] = {
      {Msg10045::createMsg("海风", "你好", ""), MailBytes().u32(0).u32(0).u32(0).name(u"海风").counted(u"你好").u32(0)},
      {Msg10045::createMsg(rt::text::fromUtf16(longName), "", "x"),
       MailBytes().u32(0).u32(0).u32(0).text(longName.substr(0, 32)).u32(0).counted(u"x")},
      {Msg10047::createMsg(9001), MailBytes().u32(0).u32(0).u32(9001)},
      {Msg10048::createMsg(3), MailBytes().u32(0).u32(0).u32(3)},
      {Msg10050::createMsg(2, 2, {5, 6}), MailBytes().u32(0).u32(0).u32(2).u32(2).u32(5).u32(6)},
      {Msg10050::createMsg(1, 0, {}), MailBytes().u32(0).u32(0).u32(1).u32(0)},
      {Msg10055::createMsg(12), MailBytes().u32(0).u32(0).u32(12)},
      {Msg10220::createMsg(13), MailBytes().u32(0).u32(0).u32(13)},
      {Msg10101::createMsg("集合", "八点"), MailBytes().u32(0).u32(0).counted(u"集合").counted(u"八点")},
  };
  // The message id is printed on a failure, since the cases have no names.
  for (const Case& c : cases) EXPECT_EQ(bodyOf(c.request), c.expected.bytes) << c.request->messageID;
  EXPECT_EQ(Msg10101::createMsg("a", "b")->messageID, kGuildSend);

  // A name of exactly 32 units has no terminator and reads back whole.
  auto stream = MailBytes().name(exact).stream();
  // The name fills its field, so the reader has to stop at the 32nd unit without finding a zero.
  std::string back;
  wire::read(stream, wire::text<32>(back));
  EXPECT_EQ(back, rt::text::fromUtf16(exact));
}

TEST_F(MailProtocolTest, AListEntryHasItsTitleBeforeItsTimeAndAWholeMailItsTimeLast) {
  MailBytes body = MailBytes().u32(7001).u32(100001).u32(1).u32(2);
  body.append(mailHead(1, 0, 0)).counted(u"出海").time(1700000000000).u32(1);
  // Its last word says that there are attachments, but the state says they are taken, and the
  // state decides.
  body.append(mailHead(2, 3, kTakenState)).u32(0).time(5).u32(1);
  const auto list = read<Msg20048>(body);
  ASSERT_EQ(list.list.size(), 2u);
  EXPECT_EQ(list.list[0]->mailTitle, "出海");
  EXPECT_EQ(list.list[0]->mailSenderName, "海风");
  EXPECT_EQ(list.list[0]->mailReciewerName, "杰克");
  EXPECT_EQ(list.list[0]->time, 1700000000000.0);
  EXPECT_TRUE(list.list[0]->offersAttachments());
  EXPECT_EQ(list.list[1]->mailTitle, "") << "a title of no bytes is empty";
  EXPECT_FALSE(list.list[1]->offersAttachments()) << "its attachments are taken";
  EXPECT_TRUE(read<Msg20048>(MailBytes().u32(0).u32(0).u32(4).u32(0)).list.empty());
  // A record read on its own leaves the stream just behind it: 164 bytes and its title's.
  auto entry = MailBytes().append(mailHead(3, 0, 0)).counted(u"风").time(1).u32(0).u32(0xABCD).stream();
  const BaseMail single(entry);
  EXPECT_EQ(single.mailTitle, "风");
  // 148 for the head, 4 for the title's count, 2 for its one unit, 8 for the time and 4 for the
  // last word. The 0xABCD behind stays unread.
  EXPECT_EQ(entry.position(), 166u);

  // A zero unit ends the content, whose bytes are all consumed; an odd count reads its whole units. An attachment of
  // an unknown kind carries no values.
  MailBytes whole = MailBytes().u32(7001).u32(100001).u32(1);
  // Five bytes are two units and one odd byte. The odd byte must be consumed too, or every later
  // field would be read one byte off.
  whole.append(mailHead(4, 7, 1)).u32(5).text(u"ab").bytes.push_back('!');
  // Six bytes: c, a zero unit and d. The text ends at the zero, but the reader must still pass
  // over the d.
  whole.u32(6).text(u"c").zero().text(u"d");
  // Kind 8 has three values and kind 1 has one. Kind 99 states two but none follow; a reader that
  // took them would swallow the time, 42.
  whole.u32(3).u32(8).u32(3).u32(2001).u32(0).u32(3).u32(1).u32(1).u32(500).u32(99).u32(2).time(42);
  const auto mail = read<Msg20047>(whole).mail;
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->mailTitle, "ab");
  EXPECT_EQ(mail->mailContent, "c");
  ASSERT_EQ(mail->mailItemContentList.size(), 3u);
  EXPECT_THAT(mail->mailItemContentList[0].list, testing::ElementsAre(2001, 0, 3));
  EXPECT_THAT(mail->mailItemContentList[1].list, testing::ElementsAre(500));
  EXPECT_TRUE(mail->mailItemContentList[2].list.empty());
  EXPECT_EQ(mail->time, 42.0);
}

TEST_F(MailProtocolTest, RepliesStopWhereTheirResultSaysAndRefuseCountsPastTheBody) {
  // A refused read carries no mail.
  const MailBytes refused = MailBytes().u32(7001).u32(100001).u32(2);
  // Kept as a variable to show that the three words are the whole reply and are all consumed.
  auto stream = refused.stream();
  const auto notFound = wire::read<Msg20047>(stream);
  EXPECT_EQ(notFound.result, 2);
  EXPECT_FALSE(notFound.mail);
  EXPECT_EQ(stream.bytesAvailable(), 0u);

  // Box type, count and ids come before the result here, unlike in the refused reply above, so the
  // result can be found only after the ids.
  const auto deleted = read<Msg20050>(MailBytes().u32(0).u32(0).u32(1).u32(2).u32(5).u32(6).u32(1));
  EXPECT_THAT(deleted.idList, testing::ElementsAre(5, 6));
  EXPECT_EQ(deleted.result, 1) << "the result stands after the ids";
  EXPECT_EQ(read<Msg20220>(MailBytes().u32(0).u32(0).u32(9).u32(3)).result, 3);
  EXPECT_EQ(read<Msg20055>(MailBytes().u32(0).u32(0).u32(0)).itemNum, 0u);

  // Counts, in turn, of mails, title bytes, attachments, ids and items, each larger than what
  // follows. 0x40000000 ids of 4 bytes make 2^32, which wraps to 0 in 32 bits.
  const MailBytes tooLong[] = {
      MailBytes().u32(0).u32(0).u32(1).u32(0xFFFFFFF),
      MailBytes().u32(0).u32(0).u32(1).u32(1).append(mailHead(1, 0, 0)).u32(999).text(u"x"),
      MailBytes().u32(0).u32(0).u32(1).append(mailHead(1, 0, 0)).u32(0).u32(0).u32(0x7FFFFFFF),
      MailBytes().u32(0).u32(0).u32(1).u32(0x40000000),
      MailBytes().u32(0).u32(0).u32(0x10000000),
  };
  EXPECT_THROW(read<Msg20048>(tooLong[0]), EndOfDataError);
  EXPECT_THROW(read<Msg20048>(tooLong[1]), EndOfDataError);
  EXPECT_THROW(read<Msg20047>(tooLong[2]), EndOfDataError);
  EXPECT_THROW(read<Msg20050>(tooLong[3]), EndOfDataError);
  EXPECT_THROW(read<Msg20055>(tooLong[4]), EndOfDataError);
}

TEST_F(MailProtocolTest, EveryResultHasItsTextAndAnUnknownOneNone) {
  EXPECT_EQ(sendResultText(1), "邮件发送成功");
  EXPECT_EQ(sendResultText(8), "不能向自己发送邮件！");
  EXPECT_EQ(readResultText(2), "邮件不存在");
  EXPECT_FALSE(readResultText(1)) << "a mail follows, and no text";
  EXPECT_EQ(deleteResultText(2), "删除邮件失败");
  EXPECT_EQ(guildSendResultText(4), "没有足够权限");
  EXPECT_FALSE(guildSendResultText(0)) << "success is 0 here, and silent";
  EXPECT_EQ(keepResultText(3), "邮件已满");
  // 9 is a result that none of the five knows; each must give no text for it.
  for (const auto& texts : {sendResultText, readResultText, deleteResultText, guildSendResultText, keepResultText}) {
    EXPECT_FALSE(texts(9));
  }
}

}  // namespace
}  // namespace kesra::mail
