/*
 * Compares the sign-in claim and its reply with hand-written 32-bit words. Claims go from
 * createMsg through signInWordsOf, while the reply is parsed by wire::read, first from cut bodies
 * and then whole.
 */
#include "data/model/reward/BonusType.h"
#include "modules/dailybonus/model/SignInMessages.h"
#include "support/AppTest.h"

namespace kesra::test {
namespace {

using namespace dailybonus;
using testing::ElementsAre;

// Rewinds the caller's stream and leaves it read to the end. The unsigned cast turns a word of -1
// into 4294967295.
std::vector<std::int64_t> signInWordsOf(DataStream& body) {
  std::vector<std::int64_t> words;
  body.setPosition(0);
  while (body.bytesAvailable() >= 4) words.push_back(static_cast<std::uint32_t>(body.readInt()));
  return words;
}

using SignInMessages = AppTest;

TEST_F(SignInMessages, AClaimNamesTheDayOrZeroForTheVipGift) {
  EXPECT_EQ(Msg10213::createMsg(3)->messageID, 10213);
  EXPECT_THAT(signInWordsOf(Msg10213::createMsg(3)->contentData), ElementsAre(0, 0, 3));
  EXPECT_THAT(signInWordsOf(Msg10213::createMsg(Msg10213::kVipGift)->contentData), ElementsAre(0, 0, 0));
}

TEST_F(SignInMessages, TheAnswerHasItsTypeBeforeItsResultAndThenItsRewards) {
  DataStream body;
  // serial, character, type 3, result 0, one reward: silver 1000, now 9000 in all
  for (const std::int32_t word : {7001, 100001, 3, 0, 1, 1, 1000, 9000, 0}) body.writeInt(word);
  // Nine words make 36 bytes, so the cuts run from 0 to 35 and also fall inside words.
  for (std::size_t size = 0; size < body.length(); ++size) {
    DataStream cut(rt::ByteView(body.bytes()).first(size));
    EXPECT_THROW(wire::read<Msg20213>(cut), EndOfDataError) << "cut to " << size;
  }
  DataStream whole(body.bytes());
  const auto reply = wire::read<Msg20213>(whole);
  EXPECT_EQ(reply.type, 3u);
  EXPECT_EQ(reply.result, 0u);
  ASSERT_EQ(reply.bonusList.size(), 1u);
  EXPECT_EQ(reply.bonusList.front()->bonusType, 1);
  EXPECT_EQ(whole.bytesAvailable(), 0u);
}

}  // namespace
}  // namespace kesra::test
