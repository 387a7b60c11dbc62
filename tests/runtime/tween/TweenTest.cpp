/*
 * Runs tweens on one container by advancing the test's clock, and checks values, hand-overs and
 * completions. Each tween holds some properties of its target, and a later one takes over those it
 * names too. Completions are counted through the options that counted() makes, so a test sees
 * which tweens ended by themselves and which were replaced.
 */
#include "runtime/tween/Tween.h"

#include "runtime/display/Container.h"
#include "support/AppTest.h"

namespace rt {
namespace {

struct TweenTest : kesra::test::AppTest {
  TweenOptions counted(Ease curve = ease::linear) {
    return {.ease = curve, .onComplete = {this, [this] { ++completions; }}};
  }
  Ref<Container> node = make<Container>();
  int completions = 0;
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneThroughItsKnownMiddle) {
  const std::pair<Ease, double> curves[] = {
      {ease::quadOut, 0.75},       {ease::cubicOut, 0.875},    {ease::backOut, 1.0877}, {ease::elasticOut, 1.0156},
      {ease::bounceOut, 0.765625}, {ease::circIn, 0.13397460}, {ease::expoIn, 0.03125}, {ease::cubicInOut, 0.5},
  };
  // The middles follow from the curves' formulas: quadOut gives 1 - 0.5 * 0.5 = 0.75, and expoIn 2
  // to the power of -5 = 0.03125.
  for (const auto& [curve, middle] : curves) {
    EXPECT_NEAR(curve(0), 0, 1e-9);
    EXPECT_NEAR(curve(0.5), middle, 1e-4);
    EXPECT_NEAR(curve(1), 1, 1e-9);
  }
}

TEST_F(TweenTest, ANewerTweenTakesOverOnlyItsOwnProperties) {
  tween(node, 1s, {.x = 100, .y = 100}, counted());
  const auto replaced = tween(node, 1s, {.alpha = 0}, counted());
  advance(510ms);
  EXPECT_NEAR(node->x(), 50, 1);
  // Takes x from the first tween and alpha from the second. The second has nothing left and ends
  // without completing; the first goes on with y and makes the one completion.
  tween(node, 0.1s, {.x = -5, .alpha = 1});
  EXPECT_FALSE(replaced->isActive());
  advance(1s);
  EXPECT_EQ(node->x(), -5);
  EXPECT_EQ(node->y(), 100);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OfTwoThatWaitEquallyLongTheNewerWins) {
  tween(node, 1s, {.x = 1}, {.delay = 1s});
  tween(node, 1s, {.x = 2}, {.delay = 1s});
  advance(3s);
  EXPECT_EQ(node->x(), 2);
}

TEST_F(TweenTest, OneOfNoLengthCompletesLater) {
  tween(node, 0s, {.x = 7}, counted());
  EXPECT_EQ(node->x(), 7);
  // The value is set at once, but the listener waits for a frame, so the caller can finish its own
  // work before it runs.
  EXPECT_EQ(completions, 0);
  frames();
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FinishingChildrenSparesTheParent) {
  const auto child = make<Container>();
  node->addChild(child);
  tween(child, 1s, {.x = 9}, counted());
  tween(node, 1s, {.x = 9});
  finishChildTweens(node);
  EXPECT_EQ(child->x(), 9);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(isTweening(node));
}

TEST_F(TweenTest, AFadeTellsWhereItTakesTheAlphaFromItsStartUntilItEnds) {
  tween(node, 1s, {.x = 9});
  EXPECT_EQ(alphaGoalOf(node), std::nullopt);
  tween(node, 1s, {.alpha = 0.3}, {.delay = 1s});
  EXPECT_EQ(alphaGoalOf(node), std::nullopt) << "still waiting out its delay";
  // The fade runs from 1 s to 2 s: at 1.1 s it has a goal, at 2.1 s no longer.
  advance(1100ms);
  EXPECT_EQ(alphaGoalOf(node), 0.3);
  advance(1000ms);
  EXPECT_EQ(alphaGoalOf(node), std::nullopt);
}

TEST_F(TweenTest, AFilterGrowsFromNothingAndTheTargetLivesUntilTheEnd) {
  tween(node, 1s, {.blur = BlurFilter{10, 0, 3}, .removeFilter = true}, counted());
  tween(node, 2s, {.x = 1});
  // From here only the tweens keep the container alive. The blur ends after 1 s and takes its
  // filter away, and the move releases the target after 2 s.
  const Weak<Container> dropped = std::exchange(node, nullptr);
  advance(510ms);
  EXPECT_NEAR(std::get<BlurFilter>(dropped->filters().at(0)).blurX, 5, 0.1);
  advance(600ms);
  EXPECT_TRUE(dropped->filters().empty());
  advance(1s);
  EXPECT_FALSE(dropped);
}

}  // namespace
}  // namespace rt
