#include "data/model/ModelTest.h"
#include "modules/activityresurrect/model/ResurrectMessages.h"

namespace kesra::test {
namespace {

using activityresurrect::Msg20299;
using activityresurrect::Msg20300;
using activityresurrect::Msg20301;

/// A name in its 32 units, zero-filled.
void blessNameWords(std::vector<std::int64_t>& words, std::u16string_view name) {
  std::u16string units(name);
  units.resize(32, u'\0');
  for (std::size_t i = 0; i < 32; i += 2) words.push_back(units[i] | (std::int64_t(units[i + 1]) << 16));
}

std::vector<std::int64_t> blessEntry(std::u16string_view name, int quality, int grade, int times) {
  std::vector<std::int64_t> words;
  blessNameWords(words, name);
  words.insert(words.end(), {quality, grade, times});
  return words;
}

TEST(ResurrectMessagesTest, TheCountReplyCarriesNoCharacterId) {
  expectReadsExactly(wordStream({5, 83, 0, 412}), [](DataStream& stream) {
    const auto reply = wire::read<Msg20299>(stream);
    EXPECT_EQ(reply.activityID, 83);
    EXPECT_EQ(reply.resurrectNum, 412);
  });
}

TEST(ResurrectMessagesTest, TheListReplyReadsItsEntriesAndAnEmptyList) {
  std::vector<std::int64_t> words{0, 9, 83, 0, 2, 1};
  const auto entry = blessEntry(u"安娜", 3, 2, 4);
  words.insert(words.end(), entry.begin(), entry.end());
  expectReadsExactly(wordStream(words), [](DataStream& stream) {
    const auto reply = wire::read<Msg20300>(stream);
    ASSERT_EQ(reply.awardArr.size(), 1u);
    EXPECT_EQ(reply.awardArr[0].name, "安娜");
    EXPECT_EQ(reply.awardArr[0].quality, 3);
    EXPECT_EQ(reply.awardArr[0].awardId, 2);
    EXPECT_EQ(reply.awardArr[0].times, 4);
    EXPECT_EQ(reply.clickNum, 2);
  });
  DataStream empty = wordStream({0, 9, 83, 0, 0, 0});
  EXPECT_TRUE(wire::read<Msg20300>(empty).awardArr.empty());
}

class ResurrectBlessingTest : public ModelTest {};

TEST_F(ResurrectBlessingTest, ASuccessSetsTheBalancesAndARefusalChangesNothing) {
  role()->gold = 7;
  // serial, id, activity, result, grade, today, count, no entries, silver, gold, gift gold, no rewards
  DataStream refused = wordStream({0, 9, 83, 4, 1, 2, 300, 0, 100, 0, 50, 0, 20, 0, 0});
  const auto refusal = wire::read<Msg20301>(refused);
  refusal.apply();
  EXPECT_EQ(role()->gold(), 7);
  EXPECT_EQ(refusal.getTips(), "您的货币不足");
  DataStream blessed = wordStream({0, 9, 83, 0, 1, 2, 300, 0, 100, 0, 50, 0, 20, 0, 0});
  expectReadsExactly(blessed, [](DataStream& stream) {
    const auto reply = wire::read<Msg20301>(stream);
    reply.apply();
    EXPECT_EQ(reply.getTips(), "");
    EXPECT_EQ(reply.myType, 1);
    EXPECT_EQ(reply.resurrectNum, 300);
  });
  EXPECT_EQ(role()->silver(), 100);
  EXPECT_EQ(role()->gold(), 50);
  EXPECT_EQ(role()->giftGold(), 20);
  DataStream already = wordStream({0, 9, 83, 3, 1, 2, 300, 0, 100, 0, 50, 0, 20, 0, 0});
  EXPECT_EQ(wire::read<Msg20301>(already).getTips(), "今日已祈福");
}

}  // namespace
}  // namespace kesra::test
