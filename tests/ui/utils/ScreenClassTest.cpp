/*
 * Checks the screen classes on both sides of their boundaries by writing sizes into FZObj, from
 * which the functions read them.
 */
#include "ui/utils/ScreenClass.h"

#include "engine/FZObj.h"
#include "support/AppTest.h"

namespace kesra::test {
namespace {

using ScreenClass = AppTest;

TEST_F(ScreenClass, EachClassHasItsOwnBoundary) {
  struct Case {
    double width, height;
    bool large, fullHd, wide;
  };
  // Wide begins just above a width of 1600. Large follows the height: 1600x1080 is large, the
  // wider 1601x900 is not. Full HD needs both measures, so 1080x1920 fails although it is large.
  // Just the wide class doubles the scale.
  for (const Case& c :
       {Case{1250, 650, false, false, false}, Case{1600, 1080, true, false, false}, Case{1601, 900, false, false, true},
        Case{1920, 1080, true, true, true}, Case{1080, 1920, true, false, false}}) {
    FZObj::getInstance()->stageWidth = c.width;
    FZObj::getInstance()->stageHeight = c.height;
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(isLargeScreen(), c.large);
    EXPECT_EQ(isFullHdScreen(), c.fullHd);
    EXPECT_EQ(isWideScreen(), c.wide);
    EXPECT_EQ(wideScale(), c.wide ? 2 : 1);
  }
}

}  // namespace
}  // namespace kesra::test
