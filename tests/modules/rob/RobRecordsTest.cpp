/*
 * Checks the rob module's wire format in both directions. Requests are built by RobServe and
 * compared word by word; replies are assembled by a chained byte builder, wrapped in a message and
 * given to RobServe's readers. The builder calls must follow the order in which a reader takes its
 * fields, since nothing in the bytes names them.
 */
#include <gmock/gmock.h>

#include "modules/rob/model/RobMessages.h"
#include "support/AppTest.h"

namespace kesra::rob {
namespace {

using testing::ElementsAre;

// Appends values in little-endian order; each call returns the builder itself, so a whole body can
// be written as one chain.
struct RobBytes {
  std::vector<std::uint8_t> bytes;
  RobBytes& u32(std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
    return *this;
  }
  // The low word goes first, then the high one.
  RobBytes& u64(std::uint64_t value) { return u32(static_cast<std::uint32_t>(value)).u32(value >> 32); }
  // Writes a fixed field of `width` two-byte units: a shorter text is padded with zeros, a longer
  // one is cut. The default takes 64 bytes.
  RobBytes& text(std::u16string_view units, std::size_t width = 32) {
    for (std::size_t i = 0; i < width; ++i) {
      const char16_t unit = i < units.size() ? units[i] : 0;
      bytes.push_back(static_cast<std::uint8_t>(unit));
      bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return *this;
  }
  // Here the name has no fixed width: its length in bytes, twice its units, stands before it.
  RobBytes& summary(int id, std::u16string_view name) {
    u32(id).u32(1001).u32(2 * static_cast<std::uint32_t>(name.size())).text(name, name.size());
    return u32(30).u32(2).u32(3).u32(4).u32(1).u32(0).u32(9);
  }
  RobBytes& entry(int id, std::u16string_view name) {
    summary(id, name).u32(5).text(u"怒海").u32(1).u32(77).text(u"Boss").u32(40);
    return u64(1000).u64((std::uint64_t{1} << 32) + 5).u32(6).u32(7);
  }
  // Rewinds the copy, so that a reader starts at the first byte.
  rt::Ref<MessageVO> message(int id) const {
    auto made = rt::make<MessageVO>(id);
    for (const auto byte : bytes) made->contentData.writeByte(byte);
    made->contentData.setPosition(0);
    return made;
  }
};

// Views the body as 32-bit words in the host's byte order; a remainder of less than four bytes is
// dropped.
std::vector<std::uint32_t> wordsOf(const rt::Ref<MessageVO>& request) {
  const auto& body = request->outgoingBody();
  std::vector<std::uint32_t> words(body.bytes().size() / 4);
  std::memcpy(words.data(), body.bytes().data(), words.size() * 4);
  return words;
}

using RobRecordsTest = test::AppTest;

TEST_F(RobRecordsTest, RequestsCarryTheOwnIdAndTheirArguments) {
  EXPECT_THAT(wordsOf(RobServe::sendRobList(42, ListType::kRescuable)), ElementsAre(0, 42, 5));
  EXPECT_THAT(wordsOf(RobServe::sendGetActionState(42, Action::kBuyAttempt, 0)), ElementsAre(0, 42, 12, 0));
  EXPECT_THAT(wordsOf(RobServe::sendArrestRefresh(42)), ElementsAre(0, 42));
  EXPECT_EQ(RobServe::sendGuildList(42)->messageID, Request::kGuildList);
}

TEST_F(RobRecordsTest, ListsReadTheirEntriesAndFullNames) {
  // Fills all 32 units, leaving no zero to end the name: the reader must stop at the field's
  // width.
  const std::u16string full(32, u'名');
  const auto list = RobServe::readRobList(RobBytes().u32(0).u32(42).u32(1).u32(1).entry(7, full).message(20244));
  ASSERT_EQ(list->length, 1);
  const auto& entry = *list->robArr[0];
  EXPECT_EQ(entry.baseCharacter->roleId, 7);
  EXPECT_EQ(entry.guildName, "怒海");
  EXPECT_EQ(entry.masterName, "Boss");
  EXPECT_EQ(entry.slaveTime, 4294967301.0);
  EXPECT_EQ(entry.pressExp, 7);
  EXPECT_EQ(entry.flag, 0);

  EXPECT_EQ(RobServe::readRobList(RobBytes().u32(0).u32(42).u32(4).u32(0).message(20244))->length, 0);
  // The count claims 2^31 entries and none follow. Taken as a signed number it would be negative
  // and could pass for an empty list; the reader must run out of data and throw instead.
  EXPECT_THROW(RobServe::readRobList(RobBytes().u32(0).u32(42).u32(1).u32(0x80000000u).message(20244)), EndOfDataError);

  const auto members = RobServe::readGuildList(
      RobBytes().u32(0).u32(42).u32(1).summary(8, u"Ann").u32(3).u32(2).u32(100).u64(5).u32(1).message(20254));
  ASSERT_EQ(members->unionMember.size(), 1u);
  EXPECT_EQ(members->unionMember[0]->roleName, "Ann");
  EXPECT_EQ(members->unionMember[0]->force, 1);

  RobBytes record;
  // One record: two words, then three roles of id, name and quality, the last two with empty
  // names; the action text is added below.
  record.u32(0).u32(42).u32(1).u32(9).u32(1).u32(42).text(full).u32(3).u32(7).text(u"").u32(2).u32(0).text(u"").u32(0);
  const auto records = RobServe::readRecord(record.text(u"120").message(20245));
  ASSERT_EQ(records->length, 1);
  // The name comes out as UTF-8, where this character takes three bytes: 96 for 32.
  EXPECT_EQ(records->recordArr[0]->roleAName.size(), full.size() * 3);
  EXPECT_EQ(records->recordArr[0]->roleBName, "");
  EXPECT_EQ(records->recordArr[0]->action, "120");
}

TEST_F(RobRecordsTest, MoneyIsReadWholeInBothPaidReplies) {
  // 6442450944, or 2^32 + 2^31: the high word is 1 and the low word has its top bit set, so a
  // reader that drops the high word or takes the low one as signed gets another amount.
  const std::uint64_t big = std::uint64_t{3} << 31;
  const auto action = RobServe::readAction(
      RobBytes().u32(0).u32(42).u32(9).u32(1).u64(big).u64(5).u32(40).u64(900).u64(6).message(20247));
  EXPECT_EQ(action->telm, double(big));
  EXPECT_EQ(action->currentExp, 900);

  // A refresh keeps amounts of 2^31 and more, as the action reply does.
  const auto refresh =
      RobServe::readArrestRefresh(RobBytes().u32(0).u32(42).u32(1).u64(big).u64(big).u32(0).u64(big).message(20248));
  EXPECT_EQ(refresh->telm, double(big));
  EXPECT_EQ(refresh->gold, double(big));
  EXPECT_EQ(refresh->giftCoupons, double(big));
  EXPECT_EQ(refresh->length, 0);
  // A null message gives a null result.
  EXPECT_FALSE(RobServe::readAction(nullptr));
}

}  // namespace
}  // namespace kesra::rob
