/*
 * Checks the quiz requests and replies at the level of their 32-bit words. Requests are built by
 * createMsg and read back as a list of words, and replies are built from such a list and parsed by
 * their constructors.
 */
#include "data/model/ModelLocator.h"
#include "data/model/daily/QuizMessages.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "support/AppTest.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;

// Goes back to the start first, since writing leaves the position at the end, and moves the
// stream's position as it reads. Fewer than four bytes at the end are left out.
std::vector<std::int64_t> quizWordsOf(DataStream& body) {
  std::vector<std::int64_t> words;
  body.setPosition(0);
  while (body.bytesAvailable() >= 4) words.push_back(body.readInt());
  return words;
}

DataStream quizBody(std::initializer_list<std::int32_t> words) {
  DataStream stream;
  for (const std::int32_t word : words) stream.writeInt(word);
  stream.setPosition(0);
  return stream;
}

using QuizMessages = AppTest;

TEST_F(QuizMessages, TheQuestionIsTwoZeroWordsAndTheAnswerAddsItsOption) {
  EXPECT_EQ(Msg10331::createMsg()->messageID, 10331);
  EXPECT_THAT(quizWordsOf(Msg10331::createMsg()->contentData), ElementsAre(0, 0));
  EXPECT_EQ(Msg10332::createMsg(2)->messageID, 10332);
  EXPECT_THAT(quizWordsOf(Msg10332::createMsg(2)->contentData), ElementsAre(0, 0, 2));
}

TEST_F(QuizMessages, TheRepliesReadTheirTimeAsSixtyFourBitsAndTheAnswerItsRewards) {
  ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
  // The time takes the words 1000 and 1, the low one first, so it is 1 × 4294967296 + 1000. A
  // 32-bit read would give 1000 and shift nums and quesID.
  DataStream question = quizBody({7001, 100001, 0, 1000, 1, 2, 3});
  const Msg20331 asked(question);
  EXPECT_EQ(asked.time, 4294967296.0 + 1000);
  EXPECT_EQ(asked.nums, 2);
  EXPECT_EQ(asked.quesID, 3);

  // Result 1 ends the quiz; one reward of 500 silver.
  DataStream answer = quizBody({7001, 100001, 1, 0, 0, 3, 4, 1, 1, 500, 9000, 0});
  const Msg20332 answered(answer);
  EXPECT_EQ(answered.result, 1);
  ASSERT_EQ(answered.bonusList.size(), 1u);
  EXPECT_THAT(answered.bonusList.front(), testing::HasSubstr("500"));

  // Sizes in bytes of a 48-byte body. 27 ends inside the seventh word, so a partly present word
  // must fail too, instead of being read as a smaller number.
  for (const int size : {0, 8, 16, 27}) {
    DataStream cut(rt::ByteView(answer.bytes()).first(static_cast<std::size_t>(size)));
    EXPECT_THROW(Msg20332{cut}, EndOfDataError) << size;
  }
}

}  // namespace
}  // namespace kesra::test
