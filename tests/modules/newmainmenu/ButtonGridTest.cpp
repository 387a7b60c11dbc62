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

// The event buttons' rows grow leftwards from 544; the head ends at 336, so three a row stand clear of it.
TEST_F(ButtonGridTest, RowsStopShortOfTheHeadWhereTheRowsBelowFit) {
  struct Case {
    const char* what;
    std::optional<double> head;
    double bottom;
    rt::Point fourth, seventh;
  };
  const Case cases[] = {
      {"no head: ten a row", std::nullopt, 480, {325, 2}, {106, 2}},
      {"rows clear of the head", 336, 480, {544, 76}, {544, 150}},
      {"no room below for them: ten a row", 336, 200, {325, 2}, {106, 2}},
      {"a head right of the first column still leaves it", 600, 700, {544, 224}, {544, 446}},
  };
  for (const Case& c : cases) {
    const auto grid = rt::make<newmainmenu::ButtonGrid>(rt::Point{544, 2}, rt::Size{73, 74}, 10);
    std::vector<rt::Ref<rt::Node>> buttons;
    for (int i = 0; i < 8; ++i) buttons.push_back(makeBlock(nullptr, {0, 0, 64, 64}));
    for (const auto& button : buttons) grid->add(button);
    grid->keepRightOf(c.head, c.bottom);
    grid->step(true);
    EXPECT_EQ(buttons[3]->position(), c.fourth) << c.what;
    EXPECT_EQ(buttons[6]->position(), c.seventh) << c.what;
  }
}

// On the smallest screen ten a row from 544 would reach 113 px past the screen's left edge, out of every press's reach:
// the rows wrap at the edge instead, also where they cannot stand clear of the head.
TEST_F(ButtonGridTest, RowsWrapAtTheScreensLeftEdge) {
  struct Case {
    const char* what;
    std::optional<double> head, screenLeft;
    rt::Point ninth;
  };
  const Case cases[] = {
      {"a screen that holds ten", std::nullopt, -200, {-40, 2}},
      {"no head: eight a row", std::nullopt, 0, {544, 76}},
      {"no room below the head's short rows: eight a row", 336, 0, {544, 76}},
  };
  for (const Case& c : cases) {
    const auto grid = rt::make<newmainmenu::ButtonGrid>(rt::Point{544, 2}, rt::Size{73, 74}, 10);
    std::vector<rt::Ref<rt::Node>> buttons;
    for (int i = 0; i < 23; ++i) buttons.push_back(makeBlock(nullptr, {0, 0, 64, 64}));
    for (const auto& button : buttons) grid->add(button);
    grid->keepRightOf(c.head, 200);
    grid->keepOnScreen(c.screenLeft);
    grid->step(true);
    EXPECT_EQ(buttons[8]->position(), c.ninth) << c.what;
    EXPECT_GE(buttons[22]->x(), c.screenLeft.value_or(0)) << c.what;
  }
}

}  // namespace
}  // namespace kesra::test
