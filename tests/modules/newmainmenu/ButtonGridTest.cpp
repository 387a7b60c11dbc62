#include "modules/newmainmenu/view/secondarybutton/ButtonList.h"
#include "ui/widgets/WidgetTest.h"

namespace kesra::test {
namespace {

using ButtonGridTest = WidgetTest;

// The mouse build's grid of small buttons, 40 apart, takes the switches that the touch builds leave in their places.
TEST_F(ButtonGridTest, HoldsAButtonDrawnTwiceAsLargeAtItsOwnSize) {
  const auto grid = rt::make<newmainmenu::ButtonGrid>(rt::Point{400, 10}, rt::Size{40, 48}, 4);
  const auto small = makeBlock(nullptr, {0, 0, 38, 38});
  const auto glowing = makeBlock(nullptr, {-5, -5, 48, 48});
  const auto large = makeBlock(nullptr, {0, 0, 76, 76});
  for (const auto& button : {small, glowing, large}) grid->add(button);
  grid->step(true);
  EXPECT_EQ(small->scaleX(), 1);
  EXPECT_EQ(glowing->scaleX(), 1);
  EXPECT_EQ(large->scaleX(), 0.5);
  EXPECT_EQ(large->width(), 38);
  EXPECT_EQ(large->position(), (rt::Point{320, 10}));
}

}  // namespace
}  // namespace kesra::test
