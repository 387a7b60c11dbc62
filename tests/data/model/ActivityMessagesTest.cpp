/*
 * Checks the activity messages against bodies built by hand: requests by the bytes they write,
 * replies by the fields they read. A body is a row of 32-bit words, in which a 64-bit number puts
 * its low word first and a text follows its length in bytes. Replies that should parse go through
 * `parsed`, which also tries every cut-off body; the last test feeds counts and lengths that
 * promise more than the body holds.
 */
#include "ModelTest.h"
#include "data/model/activity/ActivityMessages.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Words = std::vector<std::int64_t>;

// What one unit in the high word is worth: the words 39, 1 read as kHigh + 39.
constexpr double kHigh = 4294967296.0;  // 2^32

/// Also checks that the record takes the whole body and fails cleanly on every shorter one.
template <class Record>
rt::Ref<Record> parsed(const DataStream& body) {
  // Runs on records of its own, so the one returned below has parsed just once.
  expectReadsExactly(body, [](DataStream& stream) { rt::make<Record>()->parse(stream); });
  const auto record = rt::make<Record>();
  DataStream whole(body.bytes());
  record->parse(whole);
  return record;
}

DataStream withText(Words before, std::u16string_view units, Words after) {
  DataStream stream = wordStream(before);
  // Moved to the end so that the units follow the words instead of overwriting them; the return to
  // 0 below lets a reader start at the front.
  stream.setPosition(stream.length());
  for (const char16_t unit : units) stream.writeShort(unit);
  for (const std::int64_t word : after) stream.writeInt(word);
  stream.setPosition(0);
  return stream;
}

TEST(ActivityMessages, RequestsWriteTheirFieldsInOrder) {
  const auto list = rt::make<MessageVO10150>();
  list->characterId = 77;
  const auto claim = rt::make<MessageVO10151>();
  // Low word 5, high word 3, so the expected body ends in 5, 3.
  claim->activityId = 3 * kHigh + 5;
  const auto code = rt::make<MessageVO10152>();
  // Three UTF-16 units make the length 6, although the same text takes 5 bytes in UTF-8.
  code->keyString = "a中c";
  const auto emptyCode = rt::make<MessageVO10152>();
  const auto pack = rt::make<MessageVO10293>();
  pack->activityId = kHigh;
  const auto vip = rt::make<MessageVO10295>();
  vip->characterId = 77;

  const std::pair<rt::Ref<MessageVO>, DataStream> cases[] = {
      {list, wordStream({0, 77, 0})},
      {claim, wordStream({0, 0, 5, 3})},
      {code, withText({0, 0, 6}, u"a中c", {})},
      {emptyCode, wordStream({0, 0, 0})},
      {rt::make<MessageVO10157>(), wordStream({0, 0})},
      {pack, wordStream({0, 0, 0, 1})},
      {vip, wordStream({0, 77})},
  };
  for (const auto& [request, body] : cases) {
    SCOPED_TRACE(request->messageID);
    request->toDataStream();
    EXPECT_EQ(request->contentData.bytes(), body.bytes());
    // Written twice, the body is still one copy of the fields.
    EXPECT_EQ(request->outgoingBody().bytes(), body.bytes());
  }
  // Three words of 4 bytes and three units of 2 bytes: 12 + 6 = 18.
  EXPECT_EQ(code->contentData.length(), 18u);
}

// After the result 0 and the words 9, 9 comes the count 2, then seven words for each activity: id
// (2), type (1), start (2) and end (2). The second one ends at 0, 815, which is 815 * kHigh.
TEST(ActivityMessages, AnActivityListKeepsItsActivitiesInWireOrder) {
  const auto list = parsed<MessageVO20150>(
      wordStream({1, 77, 0, 9, 9, 2, /**/ 84, 0, 1, 100, 0, 200, 0, /**/ 39, 1, 2, 5, 1, 0, 815}));
  ASSERT_TRUE(list->activityGroupVO);
  const auto& activities = list->activityGroupVO->activityDataList;
  ASSERT_EQ(activities.size(), 2u);
  EXPECT_EQ(activities[0]->activityId, 84);
  EXPECT_EQ(activities[0]->activityType, ClaimState::kClaimable);
  EXPECT_EQ(activities[0]->startTime, 100);
  EXPECT_EQ(activities[0]->endTime, 200);
  EXPECT_EQ(activities[1]->activityId, kHigh + 39);
  EXPECT_EQ(activities[1]->startTime, kHigh + 5);
  EXPECT_EQ(activities[1]->endTime, 815 * kHigh);

  // Success with a count of 0 still makes a group, with an empty list; the result 3 below leaves
  // no group at all.
  const auto none = parsed<MessageVO20150>(wordStream({1, 77, 0, 9, 9, 0}));
  ASSERT_TRUE(none->activityGroupVO);
  EXPECT_THAT(none->activityGroupVO->activityDataList, IsEmpty());
  EXPECT_FALSE(parsed<MessageVO20150>(wordStream({1, 77, 3, 9, 9}))->activityGroupVO);
}

TEST(ActivityMessages, AClaimKeepsTheLowWordOfItsActivityAndReadsItsRewards) {
  // The id arrives as 7, 2, but the high word 2 is dropped and 7 remains. One reward of four words
  // follows, with dataBonus as its second.
  const auto claim = parsed<MessageVO20151>(wordStream({1, 77, 0, 1, 7, 2, /**/ 2, 100, 600, 0}));
  EXPECT_EQ(claim->count, 1);
  EXPECT_EQ(claim->activityId, 7);
  ASSERT_EQ(claim->bonusResultList.size(), 1u);
  EXPECT_EQ(claim->bonusResultList[0]->dataBonus, 100);
  EXPECT_EQ(resultText(*claim), "领取成功");

  // There is no activity id here: the reward's four words follow the count directly, and the first
  // of them is goodsID.
  const auto code = parsed<MessageVO20152>(wordStream({1, 77, 0, 1, /**/ 1, 50, 900, 0}));
  ASSERT_EQ(code->bonusResultList.size(), 1u);
  EXPECT_EQ(code->bonusResultList[0]->goodsID, 1);
  EXPECT_EQ(resultText(*code), "恭喜您激活码领取成功！");
}

// The third word is the result. When it isn't 0 the body ends there, and the fields keep their
// starting values.
TEST(ActivityMessages, AFailedReplyCarriesNothingMore) {
  const auto claim = parsed<MessageVO20151>(wordStream({1, 77, 4}));
  EXPECT_EQ(claim->count, 0);
  EXPECT_EQ(claim->activityId, 0);
  EXPECT_THAT(claim->bonusResultList, IsEmpty());
  EXPECT_EQ(resultText(*claim), "未满足领奖条件");
  const auto code = parsed<MessageVO20152>(wordStream({1, 77, 6}));
  EXPECT_THAT(code->bonusResultList, IsEmpty());
  EXPECT_EQ(resultText(*code), "激活码未知错误，请联系GM…");
  EXPECT_THAT(parsed<MessageVO20157>(wordStream({1, 77, 2}))->list, IsEmpty());

  // Beyond the tables, and a result of 4294967295, there is no text.
  EXPECT_EQ(resultText(*parsed<MessageVO20151>(wordStream({1, 77, 5}))), "");
  EXPECT_EQ(resultText(*parsed<MessageVO20152>(wordStream({1, 77, 0xFFFFFFFF}))), "");
  // This reply has no fields, so an empty body must parse without an error.
  parsed<MessageVO30246>(DataStream());
}

TEST(ActivityMessages, AGiftPackTitleEndsAtItsFirstZeroUnitButTakesAllItsBytes) {
  DataStream body = wordStream({1, 77, 0, 4});
  body.setPosition(body.length());
  const auto pack = [&](std::int64_t id, std::u16string_view title, int oddByte, int status) {
    // The length counts bytes, including a stray odd one: one unit and the extra byte give 3. If
    // the reader left that byte behind, the end time and status after it would be read one byte
    // off.
    wire::write(body, wire::i64(static_cast<double>(id)), static_cast<std::uint32_t>(2 * title.size() + oddByte));
    for (const char16_t unit : title) body.writeShort(unit);
    if (oddByte) body.writeBytes(rt::Bytes{0x41});
    wire::write(body, wire::i64(1700000000000.0), status);
  };
  pack(5, u"", 0, 0);
  pack(6, u"礼包", 0, 1);
  // The explicit 4 is needed, since a plain literal would end at its zero unit. All 8 bytes are
  // taken, but the title keeps just the two units before the zero.
  pack(7, std::u16string(u"新手\0包", 4), 0, 2);
  pack(0x100000008, u"奇", 1, 1);
  body.setPosition(0);

  const auto packs = parsed<MessageVO20157>(body);
  ASSERT_EQ(packs->list.size(), 4u);
  std::vector<std::string> titles;
  for (const auto& each : packs->list) titles.push_back(each->title);
  EXPECT_THAT(titles, ElementsAre("", "礼包", "新手", "奇"));
  EXPECT_EQ(packs->list[2]->status, ClaimState::kClaimed);
  EXPECT_EQ(packs->list[3]->id, kHigh + 8);
  EXPECT_EQ(packs->list[3]->endTime, 1700000000000.0);
}

TEST(ActivityMessages, CountsBeyondTheBodyFailCleanly) {
  const auto fails = [](auto record, const Words& words) {
    DataStream body = wordStream(words);
    // No other error will do, so a huge count has to run out of data and must not, for instance,
    // fail while allocating room for it.
    EXPECT_THROW(record->parse(body), EndOfDataError) << record->messageID;
  };
  // In turn: a huge count, a count of 3 with no activities behind it, and a body that stops before
  // the count.
  for (const Words& words : {Words{1, 77, 0, 9, 9, 0xFFFFFFFF}, Words{1, 77, 0, 9, 9, 3}, Words{1, 77, 0, 9}}) {
    fails(rt::make<MessageVO20150>(), words);
  }
  // The second body promises two rewards after the id 5, 0 but stops halfway through the first.
  for (const Words& words : {Words{1, 77, 0, 0xFFFFFFFF, 7, 0}, Words{1, 77, 0, 2, 5, 0, 8, 1}, Words{1, 77, 0, 1}}) {
    fails(rt::make<MessageVO20151>(), words);
  }
  for (const Words& words : {Words{1, 77, 0, 0xFFFFFFFF}, Words{1, 77, 0, 3, 2, 5}, Words{1, 77}}) {
    fails(rt::make<MessageVO20152>(), words);
  }
  // A title longer than what is left.
  for (const Words& words : {Words{1, 77, 0, 0xFFFFFFFF}, Words{1, 77, 0, 1, 5, 0, 0xFFFFFFFF}, Words{1, 77, 0, 2}}) {
    fails(rt::make<MessageVO20157>(), words);
  }
}

}  // namespace
}  // namespace kesra::test
