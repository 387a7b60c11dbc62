/*
 * Checks the measured frame rate at a steady pace and after a clock jump that stands for a stall.
 */
#include "runtime/display/FrameRateMonitor.h"

#include "runtime/text/TextBox.h"
#include "support/DisplayTest.h"

namespace rt {
namespace {

using FrameRateMonitorTest = DisplayTest;

TEST_F(FrameRateMonitorTest, ItShowsTheRateAndAStall) {
  const auto monitor = add<FrameRateMonitor>(stage());
  advance(1200ms);
  EXPECT_EQ(monitor->framesPerSecond(), 30);

  // Half a second without frames, then half at 30 a second, leaves about 16.
  host.nowMs += 500;
  advance(500ms);
  EXPECT_NEAR(monitor->framesPerSecond(), 16, 1);
  EXPECT_THAT(monitor->getChildAt(0).cast<TextBox>()->text(), testing::ContainsRegex("MS: 5[0-9][0-9]"));
}

}  // namespace
}  // namespace rt
