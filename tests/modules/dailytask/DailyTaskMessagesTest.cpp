/*
 * Checks the daily task requests and replies word by word, and the refresh and finish prices
 * against loaded content. Requests are decoded by dailyWordsOf; replies are built by dailyBody and
 * parsed by readsWholly, which also tries the cut bodies. The price cases need loadContent to run
 * first, so they have a fixture of their own.
 */
#include "modules/dailytask/model/DailyTaskMessages.h"
#include "modules/dailytask/view/DailytaskWin.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

using namespace dailytask;
using testing::ElementsAre;

std::vector<std::int64_t> dailyWordsOf(DataStream& body) {
  std::vector<std::int64_t> words;
  body.setPosition(0);
  while (body.bytesAvailable() >= 4) words.push_back(static_cast<std::uint32_t>(body.readInt()));
  return words;
}

// Takes 64-bit values so that a word above the signed range can be written without a narrowing
// error in the braces; the low 32 bits are what is sent.
DataStream dailyBody(std::initializer_list<std::int64_t> words) {
  DataStream stream;
  for (const std::int64_t word : words) stream.writeInt(static_cast<std::int32_t>(word));
  stream.setPosition(0);
  return stream;
}

/// Every shorter body fails to read.
template <class Reply>
Reply readsWholly(const DataStream& body) {
  // A reply that stopped before its last field would accept the longest cut, one byte short, and
  // fail here.
  for (std::size_t size = 0; size < body.length(); ++size) {
    DataStream cut(rt::ByteView(body.bytes()).first(size));
    EXPECT_THROW(wire::read<Reply>(cut), EndOfDataError) << "cut to " << size;
  }
  DataStream whole(body.bytes());
  return wire::read<Reply>(whole);
}

using DailyTaskMessages = testing::Test;

TEST_F(DailyTaskMessages, TheRequestsWriteTwoZeroWordsAndTheirArgument) {
  const struct {
    rt::Ref<MessageVO> request;
    int id;
    std::int64_t argument;
  } cases[] = {
      {Msg10083::createMsg(3002), 10083, 3002},
      {Msg10084::createMsg(Msg10084::kFiveStar), 10084, 1},
      {Msg10084::createMsg(Msg10084::kOrdinary), 10084, 0},
      {Msg10085::createMsg(3005), 10085, 3005},
  };
  for (const auto& [request, id, argument] : cases) {
    EXPECT_EQ(request->messageID, id);
    EXPECT_THAT(dailyWordsOf(request->contentData), ElementsAre(0, 0, argument)) << id;
  }
}

TEST_F(DailyTaskMessages, TheRepliesReadTheirMoneyAsSixtyFourBitsLowWordFirst) {
  // The money follows as low and high word pairs: 500 and 0, 0x2A and 1, 9 and 0. The second pair
  // gives 1 * 4294967296 + 42, which swapped halves would not.
  const auto done = readsWholly<Msg20083>(dailyBody({7, 100001, 3002, 0, 500, 0, 0x2A, 1, 9, 0}));
  EXPECT_EQ(done.taskID, 3002u);
  EXPECT_EQ(done.coinSilver, 500);
  EXPECT_EQ(done.coinGold, 4294967296.0 + 42);
  EXPECT_EQ(done.giftGold, 9);

  const auto refreshed = readsWholly<Msg20084>(dailyBody({7, 100001, 3, 4, 1, 0, 2, 0, 3, 0}));
  EXPECT_EQ(refreshed.result, 3u);
  EXPECT_EQ(refreshed.taskNum, 4u);
  EXPECT_EQ(refreshed.coinSilver, 1);
  EXPECT_EQ(refreshed.coinGold, 2);
  EXPECT_EQ(refreshed.giftGold, 3);

  const auto givenUp = readsWholly<Msg20085>(dailyBody({7, 100001, 3005, 2}));
  EXPECT_EQ(givenUp.taskID, 3005u);
  EXPECT_EQ(givenUp.result, 2u);
}

class DailyTaskPrices : public ContentTest {};

TEST_F(DailyTaskPrices, TheOrdinaryRefreshIsFreeTwiceThenRisesToItsCap) {
  loadContent();
  // Two free refreshes, 20 more for each paid one, at most 50.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 20}, {3, 40}, {4, 50}, {9, 50}};
  // The argument is the number of refreshes already used, so 2 asks for the third and costs 20. At
  // 4 the sum would be 3 * 20 = 60, which the cap holds to 50.
  for (const auto& [used, price] : cases) EXPECT_EQ(DailytaskWin::currentCost(used), price) << used;
  EXPECT_EQ(DailytaskWin::getQickFinishPrice(3004), 20);
}

}  // namespace
}  // namespace kesra::test
