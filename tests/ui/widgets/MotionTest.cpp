/*
 * Runs a looping tween chain, a thrown item and the coordinate helpers on plain blocks, stepping
 * the time and reading positions afterwards.
 */
#include "ui/motion/LocalAndGlobal.h"
#include "ui/motion/ParaCurveHelp.h"
#include "ui/motion/TweenChainAnimation.h"
#include "ui/widgets/WidgetTest.h"

namespace kesra::test {
namespace {

using MotionTest = WidgetTest;

TEST_F(MotionTest, AChainGoesRoundUntilItIsReset) {
  const auto node = makeBlock(rt::stage(), {10, 0, 10, 10});
  const auto chain = TweenChainAnimation::create(node);
  chain->addData(1s, {.x = 100});
  // Moved after the chain was created, yet `reset` returns the node to 10, its place at creation.
  node->setX(0);
  chain->addData(1s, {.x = 50, .alpha = 0.5});
  chain->play();
  for (double x : {100, 50, 100}) {
    // Ten milliseconds over each leg, so by the third look the chain is 30 ms into the next one;
    // the tolerance of 3 covers that.
    advance(1010ms);
    EXPECT_NEAR(node->x(), x, 3);
  }
  chain->reset();
  chain->stop();
  advance(3s);
  EXPECT_EQ(node->x(), 10);
  EXPECT_EQ(node->alpha(), 1);
}

TEST_F(MotionTest, ThrownGoodsArcLandAndReportOnce) {
  const auto goods = makeBlock(rt::stage(), {100, 200, 10, 10});
  std::vector<std::string> reports;
  const auto report = [&](const auto&, const std::string& name, int index) {
    reports.push_back(name + std::to_string(index));
  };
  // Only a weak handle is kept, so the toss has to keep itself alive until it lands.
  const rt::Weak toss = rt::make<ParaCurveHelp>(goods, 10, "rum", ParaCurveHelp::Landed(this, report), 3);
  advance(250ms);
  EXPECT_LT(goods->y(), 180);
  advance(4s);
  EXPECT_EQ(goods->y(), 250);
  EXPECT_GT(goods->x(), 110);
  EXPECT_FALSE(goods->parent());
  EXPECT_THAT(reports, ElementsAre("rum3"));
  EXPECT_FALSE(toss);
}

TEST_F(MotionTest, CoordinatesAllowForTheGameAreasOffset) {
  FZObj::getInstance()->viewPort = {30, 20, 1250, 650};
  const auto node = makeBlock(makeBlock(rt::stage(), {100, 100, 1, 1}), {5, 6, 50, 50});
  const rt::Point global = LocalAndGlobal::localToGlobal(node);
  // 100 + 5 - 30 across and 100 + 6 - 20 down.
  EXPECT_EQ(global, (rt::Point{75, 86}));
  EXPECT_EQ(LocalAndGlobal::globalToLocal(node, global), node->position());
  LocalAndGlobal::center(node, "w");
  // (1250 - 50) / 2 - 30 = 570; "w" leaves y alone.
  EXPECT_EQ(node->position(), (rt::Point{570, 6}));
}

}  // namespace
}  // namespace kesra::test
