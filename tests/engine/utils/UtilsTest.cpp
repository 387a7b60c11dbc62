/*
 * Pins the results of the small helpers: text, numbers, dates, bitmaps, an object pool, the debug
 * log and the reading of image heads. The tests are independent of each other and compare literal
 * input with literal output. Frames or pending work are run where a helper acts later, as
 * onNextFrame and load do.
 */
#include "engine/utils/Utils.h"

#include "engine/EngineTest.h"
#include "engine/utils/ArrayUtil.h"
#include "engine/utils/BitmapDataUtil.h"
#include "engine/utils/DateUtil.h"
#include "engine/utils/ImageInfoExtractor.h"
#include "engine/utils/SimpleObjectPool.h"
#include "engine/utils/StringUtils.h"
#include "engine/utils/Util.h"
#include "engine/utils/ValtekDebug.h"
#include "runtime/codec/ImageCodec.h"

namespace kesra {
namespace {

using UtilsTest = EngineTest;

TEST_F(UtilsTest, PlaceholdersAreFilledOnceAndOtherBracketsStay) {
  // The inserted [1] is not filled in turn. In [[01]] the inner brackets are the placeholder and
  // read as 1, so 5 is put between the outer ones; a number without an argument, however long,
  // stays as written.
  const std::pair<const char*, const char*> cases[] = {{"[0]得[1]，[1]", "[1]得5，5"},
                                                       {"[[01]] [x] [] [-1] {0} [1", "[5] [x] [] [-1] {0} [1"},
                                                       {"[2] [99999999999999999999]", "[2] [99999999999999999999]"}};
  for (const auto& [text, filled] : cases) EXPECT_EQ(StringUtils::format(text, {"[1]", 5.0}), filled);
  EXPECT_EQ(StringUtils::formatOther("{0}[0]", {"A"}), "A[0]");
}

TEST_F(UtilsTest, SmallConversions) {
  EXPECT_EQ(Utils::formatNumber(1234567), "1,234,567");
  EXPECT_EQ(Utils::formatNumber(-123456), "-123,456");
  EXPECT_EQ(rt::asText(Util::decode(rt::toBytes("VALTEKPAKx"))), "x");
  // The nine bytes of head are cut off above; input shorter than that gives nothing.
  EXPECT_TRUE(Util::decode(rt::toBytes("short")).empty());

  const rt::ValueList list{"a", rt::ValueList{1}};
  // The copy is deep: clearing the clone's inner list must leave the original's one element.
  ArrayUtil::cloneArray(list)[1].list().clear();
  EXPECT_EQ(list[1].size(), 1u);
}

TEST_F(UtilsTest, TheDebugLogIsSilentUntilSwitchedOn) {
  ValtekDebug::log("unheard");
  ValtekDebug::setIsDebug(true);
  Utils::onNextFrame([] { ValtekDebug::log("level", 3, true); });
  // Two frames but one logged line: the callback runs once.
  frames(2);
  EXPECT_THAT(host.logLines, ElementsAre("level,3,true"));
}

TEST_F(UtilsTest, APoolHandsOutTheLastStoredAndGrowsWhenEmpty) {
  using Counter = rt::Box<int>;
  int made = 0;
  SimpleObjectPool<Counter> pool(
      {this, [&] { return rt::make<Counter>(++made); }}, [](const rt::Ref<Counter>& counter) { counter->value = 0; },
      2);
  // A braced list is evaluated from left to right, so the checkouts happen in this order: 2 and 1
  // from the stock of two, then 3 made on demand.
  const std::vector taken{pool.checkOut(), pool.checkOut(), pool.checkOut()};
  EXPECT_THAT((std::vector{taken[0]->value, taken[1]->value, taken[2]->value}), ElementsAre(2, 1, 3));
  pool.checkIn(taken[0]);
  EXPECT_EQ(pool.size(), 3);
  EXPECT_EQ(pool.length(), 1);
  // The reset belongs to checkIn, since the first checkouts still carried their numbers.
  EXPECT_EQ(pool.checkOut()->value, 0);
}

TEST_F(UtilsTest, DateTextsAreUtcAndDaysAreLocal) {
  const rt::Date date = DateUtil::parseW3CDTF("2014-01-02T04:00:05.25+08:00");
  EXPECT_EQ(DateUtil::getYMD(date), "2014-01-01");
  EXPECT_EQ(DateUtil::toW3CDTF(date, true), "2014-01-01T20:00:05.250Z");
  // 20:00 UTC on the 1st is 04:00 on the 2nd at +08:00, the local zone here, whose midnight is
  // 16:00 UTC on the 1st.
  EXPECT_EQ(DateUtil::getYMDHMS(DateUtil::makeMorning(date)), "2014-01-01 16:00:00");
  EXPECT_EQ(DateUtil::makeNight(date).ms - DateUtil::makeMorning(date).ms, 86'399'999);
  EXPECT_EQ(DateUtil::getShortHour(DateUtil::makeMorning(date)), 12);
  EXPECT_EQ(DateUtil::getAMPM(DateUtil::getUTCDate(date)), "PM");
  for (const char* bad : {"", "2014-02-30T00:00Z", "2014-01-01T24:00Z", "2014-01-01T00:00", "2014-01-01T00:00Zx"}) {
    EXPECT_THROW(DateUtil::parseW3CDTF(bad), rt::Error) << bad;
  }
}

TEST_F(UtilsTest, BitmapsAreMirroredTurnedAndScaled) {
  const auto source = rt::Bitmap::fromArgb(3, 2, {1, 2, 3, 4, 5, 6}, false);
  const auto digits = [](const rt::Ref<rt::Bitmap>& bitmap) {
    std::string text;
    for (int y = 0; y < bitmap->height(); ++y) {
      for (int x = 0; x < bitmap->width(); ++x) text += std::to_string(bitmap->getPixel(x, y));
      text += '/';
    }
    return text;
  };
  EXPECT_EQ(digits(BitmapDataUtil::horFlip(source)), "321/654/");
  EXPECT_EQ(digits(BitmapDataUtil::verFlip(source)), "456/123/");
  // Left is a quarter turn anticlockwise: the right column 3, 6 becomes the top row.
  EXPECT_EQ(digits(BitmapDataUtil::scaleLeft(source)), "36/25/14/");
  EXPECT_EQ(digits(BitmapDataUtil::scaleRight(source)), "41/52/63/");
  EXPECT_EQ(digits(BitmapDataUtil::scaleXY(source, 2, 1)), "112233/445566/");
}

TEST_F(UtilsTest, ImageHeadsAreReadAsTheyArrive) {
  using namespace std::string_view_literals;
  const rt::Pixels pixels{5, 3, std::vector<std::uint32_t>(15, 0x80000000)};
  // The suffix sv keeps the zero bytes, at the first of which a plain C string would end.
  const auto gif = "GIF89a\5\0\3\0\x80\0\0rgbrgb!\xF9\2ab\0,\0\0\0\0\5\0\3\0\x40"sv;
  const std::pair<rt::Bytes, ImageInfo> cases[] = {{rt::encodePng(pixels), {"PNG", 5, 3, 32, false}},
                                                   {rt::encodeJpeg(pixels), {"JPEG", 5, 3, 24, false}},
                                                   {rt::toBytes(gif), {"GIF", 5, 3, 1, true}}};
  const auto extractor = rt::make<ImageInfoExtractor>();
  const int& completed = count(extractor, ImageInfoExtractor::PARSE_COMPLETE);
  const int& failed = count(extractor, ImageInfoExtractor::PARSE_FAILED);
  for (const auto& [file, info] : cases) {
    extractor->begin();
    for (const std::uint8_t& byte : file) extractor->append({&byte, 1});
    EXPECT_EQ(extractor->info(), info) << info.format;
    // Twenty bytes are too few for each format here, which makes three failures; the load below
    // adds the fourth. Bytes appended after a head is complete must not report it again.
    extractor->parse(rt::ByteView(file).first(20));
  }
  extractor->load("no address");
  settle();
  EXPECT_EQ(completed, 3);
  EXPECT_EQ(failed, 4);
}

}  // namespace
}  // namespace kesra
