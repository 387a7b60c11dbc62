/*
 * Tests the timers and countdowns against a server clock anchored at a fixed moment, moving time
 * on by hand with advance(). The fixture anchors that clock before a test body runs, since periods
 * and end times given as moments are measured from it. The bodies start a countdown, let time pass
 * and then compare the collected callbacks, the text of a field or the digit images in a panel.
 * Several advance well past the expected end, so that a surplus call would show up in the
 * collected list.
 */
#include "ui/utils/CountDown.h"

#include "data/model/ServerClock.h"
#include "engine/FZObj.h"
#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/codec/Xml.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "support/AppTest.h"
#include "ui/utils/CountDownHelp.h"
#include "ui/utils/NumHelper.h"
#include "ui/utils/QTimer.h"
#include "ui/utils/TimeHelper.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;

class CountDownTest : public AppTest {
 protected:
  static constexpr double kServerTime = 1'700'000'000'000;
  static constexpr double kHour = 3'600'000;

  CountDownTest() {
    anchorServerClock(kServerTime);
    FZObj::getInstance()->initAnimationHandler(rt::stage());
  }

  /// The image of digit d is d + 1 pixels wide, so that it can be read back.
  static void installDigits() {
    const auto regions = rt::Xml::element("TextureAtlas");
    for (int digit = 0; digit < 10; ++digit) {
      const auto region = regions.append("SubTexture").setAttr("name", "clrNumber0" + std::to_string(digit));
      region.setAttr("x", "0").setAttr("y", "0").setAttr("width", std::to_string(digit + 1)).setAttr("height", "1");
    }
    // The bitmap is 10 pixels wide, just enough for the widest region, that of digit 9.
    NumHelper::initTextureAtlas(rt::make<TextureAtlas>(Texture::fromBitmapData(rt::make<rt::Bitmap>(10, 1)), regions));
  }

  // Undoes the width rule of installDigits(): a texture 3 pixels wide reads as "2". It yields
  // sensible digits only after installDigits() has run.
  static std::string readDigits(const rt::Ref<rt::Node>& digits) {
    std::string text;
    for (const auto& image : digits.cast<Graph>()->children()) {
      text += std::to_string(image.cast<Image>()->texture()->width() - 1);
    }
    return text;
  }

  rt::Ref<rt::TextBox> field = rt::make<rt::TextBox>();
  rt::Ref<CountDownHelp> countdown = rt::make<CountDownHelp>();
};

TEST_F(CountDownTest, AClockWithoutAHandleCallsEveryIntervalAndOnceAtTheEnd) {
  std::vector<double> left;
  rt::Weak<QTimer> clock;
  // The second Start() must not double the calls. With 2490 ms the calls come a second apart at
  // 1490, 490 and -10, so the last one sees a time just below zero. The callback reads the clock
  // through the weak reference, which does not keep it alive; once the clock has ended the
  // reference is empty.
  clock = QTimer::Create({this, [&] { left.push_back(clock->GetCurrent()); }}, 2490)->Start()->Start();
  advance(5s);
  EXPECT_THAT(left, ElementsAre(1490, 490, -10));
  EXPECT_FALSE(clock);
}

TEST_F(CountDownTest, AFailingLastCallStillEndsTheClock) {
  expectFault("sunk");
  // The exception does not come out of advance(); it is counted as a fault. The count staying at
  // one shows that the clock did not call the failing function again within that second.
  const auto clock = QTimer::Create([] { throw rt::Error("sunk"); })->Start();
  advance(1s);
  EXPECT_EQ(rt::faultCount(), 1);
}

TEST_F(CountDownTest, AnEndTimeIsAMomentOrALength) {
  // Small values are lengths and large ones moments: 10'000'000'000 ms is still a length, 115 days
  // and 17:46:40, while kServerTime + 61'000 is a moment 61 seconds ahead. Without isTotal whole
  // days are dropped, so 25 hours show as 01:00:00; with it the hours run on to 100. Parts of a
  // second are cut off, and a moment already past shows zeros.
  const struct {
    double endTime;
    bool isTotal;
    const char* shown;
  } cases[] = {{59'999, false, "00:00:59"},          {25 * kHour, false, "01:00:00"},
               {100 * kHour, true, "100:00:00"},     {kServerTime + 61'000, false, "00:01:01"},
               {kServerTime - 1, false, "00:00:00"}, {10'000'000'000, false, "17:46:40"}};
  for (const auto& [endTime, isTotal, shown] : cases) {
    countdown->countDownStartFun(field, endTime, {}, {}, isTotal);
    EXPECT_EQ(field->text(), shown);
  }
}

TEST_F(CountDownTest, ATextCountdownPollsOnItsFourthAndEleventhRefreshes) {
  std::string polls;
  countdown->countDownStartFun(field, 12'000, {this, [&] { polls += "slow@" + field->text() + " "; }},
                               {this, [&] { polls += "fast@" + field->text() + " "; }});
  // This must not lengthen the running text countdown: had 99 seconds taken hold, the field would
  // not stand at zero after 30. The fast callback comes at 10, 6 and 2 seconds left, four
  // refreshes apart, and the slow one at 3, seven refreshes after the first fast one.
  countdown->setEndTime(99'000);
  advance(30s);
  EXPECT_EQ(polls, "fast@00:00:10 fast@00:00:06 slow@00:00:03 fast@00:00:02 ");
  EXPECT_EQ(field->text(), "00:00:00");
}

TEST_F(CountDownTest, AForgottenTextCountdownEndsWithItsField) {
  countdown->countDownStartFun(field, 100 * kHour);
  // The test gives up its own reference here and the field's on the next line. Although 100 hours
  // remain, the countdown has to be gone two seconds later, so nothing may hold it for its full
  // length.
  const rt::Weak<CountDownHelp> forgotten = std::exchange(countdown, nullptr);
  field.reset();
  advance(2s);
  EXPECT_FALSE(forgotten);
}

TEST_F(CountDownTest, ADigitCountdownReplacesItsDigitsUntilItsEnd) {
  installDigits();
  const auto panel = rt::make<Graph>(), marker = rt::make<Graph>();
  panel->addChild(marker);
  marker->setX(40);
  int ends = 0;
  // The digits become a sibling of the marker at the marker's x, 16 pixels apart. A length of
  // 11'000 shows "10" at once, one less than the full seconds, and therefore reaches "0" after
  // ten.
  countdown->deadCountDownStartFun(marker, 11'000, {this, [&] { ++ends; }});
  // Looks the sprite up by name at each use, so that a replaced one is not read by mistake.
  const auto digits = [&] { return panel->getChildByName("reviveSprite"); };
  EXPECT_EQ(readDigits(digits()), "10");
  EXPECT_EQ(digits()->x(), 40);
  EXPECT_EQ(digits().cast<Graph>()->getChildAt(1)->x(), 16);

  advance(10s);
  EXPECT_EQ(readDigits(digits()), "0");
  // The two children are the marker and one digit sprite; a refresh that left the old digits
  // behind would raise the count. The end callback has not run yet, although "0" is already
  // showing.
  EXPECT_EQ(std::pair(panel->numChildren(), ends), std::pair(2, 0));
  advance(5s);
  EXPECT_EQ(ends, 1);
}

TEST_F(CountDownTest, AServerPeriodIsAnnouncedEveryFrameUntilItIsOver) {
  const auto period = rt::make<CountDown>();
  std::vector<std::string> texts;
  period->on(CountDown::INTERVAL_TIME, {this, [&] { texts.push_back(period->diffStr); }});
  period->on(CountDown::INTERVAL_COMPLETE, {this, [&] { texts.push_back("done" + period->diffStr); }});
  // The period began 8000 ms ago and lasts 10'010 ms, which leaves 2010 ms and gives 00:00:02 as
  // the first text. The 61 texts are 60 running ones and the closing "done", at which diffStr is
  // empty.
  period->countDownStartTime = kServerTime - 8000;
  period->totalTime = 10'010;
  period->start();
  advance(3s);
  ASSERT_EQ(texts.size(), 61u);
  EXPECT_EQ(texts.front(), "00:00:02");
  EXPECT_EQ(texts.back(), "done");

  texts.clear();
  // A reset announces completion too, again with an empty diffStr, even though the period was
  // already over.
  period->reset();
  EXPECT_THAT(texts, ElementsAre("done"));
}

TEST_F(CountDownTest, StepsComeOnceEachEvenAfterARestart) {
  const auto steps = rt::make<TimeHelper>();
  std::vector<double> left;
  steps->setCallBack({this, [&](const TimeHelper::Step& step) { left.push_back(step.sunTime); }});
  steps->start(9000);
  // Replaces the first run instead of adding to it. Ten seconds is longer than the 9000 ms of that
  // run, so any step left over from it would appear in the list.
  steps->start(2500);
  advance(10s);
  EXPECT_THAT(left, ElementsAre(1500, 500, -500));
}

}  // namespace
}  // namespace kesra::test
