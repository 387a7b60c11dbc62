/*
 * Checks how a catch number is priced from a table of bands, and how many words of a lottery reply
 * are read after a refusal and after a success. Both tests work on values built in memory.
 */
#include "data/model/ModelTest.h"
#include "modules/fishing/model/FishingMessages.h"
#include "modules/fishing/view/FishingWin.h"

namespace kesra::test {
namespace {

using fishing::FishCostConfigVO;
using fishing::FishingWin;
using fishing::LotteryResultVO;

rt::Ref<FishCostConfigVO> fishingBand(int from, int to, int price) {
  const auto band = rt::make<FishCostConfigVO>();
  band->minTime = from, band->maxTime = to, band->price = price;
  return band;
}

TEST(FishingPriceTest, TheLastBandThatHoldsTheCatchPricesIt) {
  const std::vector bands = {fishingBand(1, 10, 2), fishingBand(11, 20, 5), fishingBand(15, 15, 9)};
  int batch = 0;
  // Number 10 costs 2 and the nine numbers 11 to 19 cost 5 each. Number 15 also lies in the third
  // band, whose 9 adds 4 more, so the sum is 51.
  for (int n = 10; n <= 19; ++n) batch += FishingWin::priceOf(n, bands);
  EXPECT_EQ(batch, 2 + 9 * 5 + 4);  // the fifteenth is the later band's
  EXPECT_EQ(FishingWin::priceOf(21, bands), 0);
  EXPECT_EQ(FishingWin::priceOf(0, bands), 0);
}

TEST(FishingReplyTest, ARefusalCarriesOnlyItsResult) {
  const DataStream refused = wordStream({7, 9, 3});
  expectReadsExactly(refused, [](DataStream& stream) {
    EXPECT_EQ(wire::read<LotteryResultVO>(stream).result, LotteryResultVO::kLimitReached);
  });
  // After result 1 come amounts of two words each, low word first, then 12 as a single word.
  const DataStream caught = wordStream({7, 9, 1, 5000, 0, 90, 0, 3, 0, 12});
  expectReadsExactly(caught, [](DataStream& stream) {
    const auto reply = wire::read<LotteryResultVO>(stream);
    EXPECT_EQ(reply.silverCoin, 5000);
    EXPECT_EQ(reply.cashGift, 3);
    EXPECT_EQ(reply.currentNum, 12);
  });
}

}  // namespace
}  // namespace kesra::test
