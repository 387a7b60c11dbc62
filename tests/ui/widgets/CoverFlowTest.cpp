/*
 * Tests a strip of five covers with the middle one selected: first how the covers are laid out at
 * rest, then how clicks and swipes move the selection. The covers carry their index as data, and
 * the SELECT handler records the index of the chosen cover. As the event comes at the end of the
 * movement, the tests advance time past it before they read the record.
 */
#include "ui/coverflow/CoverFlow.h"
#include "ui/widgets/WidgetTest.h"

namespace kesra::test {
namespace {

struct CoverFlowTest : WidgetTest {
  CoverFlowTest() {
    std::vector<CoverData> entries;
    for (int index = 0; index < 5; ++index)
      entries.push_back({.g = makeBlock(nullptr, {-50, -100, 100, 100}), .data = index});
    rt::stage()->addChild(strip);
    // The index is set before there are any covers, and setData() has to respect it.
    strip->setSelectedIndex(2);
    strip->setData(entries);
    strip->on(CoverFlow::SELECT,
              {this, [this] { selected.push_back(rt::toInt(strip->getSelectCover()->data().data)); }});
  }

  /// From the top down.
  std::vector<rt::Ref<Cover>> stack() const {
    // The last child of the strip holds the covers in drawing order, where the last is on top.
    // Inserting at the front turns this round, so the selected cover comes first.
    std::vector<rt::Ref<Cover>> covers;
    for (const auto& node : strip->children().back().cast<rt::Container>()->children()) {
      covers.insert(covers.begin(), node.cast<Cover>());
    }
    return covers;
  }

  rt::Ref<CoverFlow> strip = rt::make<CoverFlow>(600, 300);
  std::vector<int> selected;
};

TEST_F(CoverFlowTest, SideCoversStandBackTurnedAndShaded) {
  // The selected cover stands in the middle of the 600 pixels. Its neighbours are 90 away and the
  // next ones 30 further, with a tenth less brightness per step; turn and depth stay the same. The
  // list follows the stack: middle, right side, left side.
  const struct {
    double x, rotation, z, brightness;
  } expected[] = {{300, 0, 0, 1}, {390, 45, 150, 0.9}, {420, 45, 150, 0.8}, {210, -45, 150, 0.9}, {180, -45, 150, 0.8}};
  const auto covers = stack();
  for (std::size_t index = 0; index < covers.size(); ++index) {
    EXPECT_EQ(covers[index]->x(), expected[index].x);
    EXPECT_EQ(covers[index]->rotationY(), expected[index].rotation);
    EXPECT_EQ(covers[index]->z(), expected[index].z);
    EXPECT_DOUBLE_EQ(covers[index]->colorTransform().redMultiplier, expected[index].brightness);
  }
  // The covers are equally large, so the smaller outline comes from depth and perspective.
  EXPECT_LT(covers[1]->globalBounds().height, covers[0]->globalBounds().height);
}

TEST_F(CoverFlowTest, AClickOrASwipeSelectsWhenTheMovementEnds) {
  // Hits the outermost cover on the right, index 4, centred at 420. The event is still missing
  // after 1100 ms and has come by 1300.
  tap({430, 170});
  advance(1100ms);
  EXPECT_THAT(selected, IsEmpty());
  advance(200ms);
  EXPECT_NEAR(stack().front()->x(), 300, 0.5);

  const struct {
    double toX;
    rt::Millis time;
  } swipes[] = {{20, 200ms}, {580, 200ms}, {580, 3s}, {900, 200ms}};
  // Swiping left at the last cover selects 4 once more, and swiping right goes back to 3. The slow
  // drag and the one released outside the strip add no event.
  for (const auto& [toX, time] : swipes) {
    drag({300, 170}, {toX, 170}, time);
    advance(1300ms);
  }
  EXPECT_THAT(selected, ElementsAre(4, 4, 3)) << "held at the last; back one; too slow; released outside";
}

}  // namespace
}  // namespace kesra::test
