/*
 * Checks how display nodes keep their order, tell of stage changes, measure themselves, appear in
 * perspective and let go of what they hold. Each test builds a small tree and compares it with
 * values that can be worked out by hand. The steps within a test build on one another, so a line
 * moved or inserted shifts the results expected after it.
 */
#include "support/DisplayTest.h"

namespace rt {
namespace {

using testing::ElementsAre;
using DisplayTree = DisplayTest;

std::string childNames(const Ref<Container>& parent) {
  std::string names;
  for (const auto& child : parent->children()) names += child->name();
  return names;
}

TEST_F(DisplayTree, ChildrenAreOrderedMovedAndChecked) {
  const auto parent = make<Container>();
  for (const char* name : {"a", "b", "c", "d"}) add(parent)->setName(name);
  const auto a = parent->getChildByName("a").cast<Container>();

  // Adding a child that is already there moves it to the end, so "abcd" becomes "bcda" rather than
  // gaining a fifth entry.
  parent->addChild(a);
  EXPECT_EQ(childNames(parent), "bcda");
  parent->setChildIndex(parent->children()[2], 0);
  EXPECT_EQ(childNames(parent), "dbca");
  // The swap turns "dbca" into "acbd" only if b and c were exchanged too; it exchanges just the
  // ends, giving "abcd", so index 1 below is b.
  parent->swapChildrenAt(0, 3);
  a->addChild(parent->children()[1]);
  EXPECT_EQ(childNames(parent) + "/" + childNames(a), "acd/b");
  EXPECT_TRUE(parent->contains(a->getChildAt(0)));

  EXPECT_THROW(parent->removeChildAt(3), RangeError);
  EXPECT_THROW(parent->addChildAt(make<Shape>(), -1), RangeError);
  // b is now a grandchild: contains() finds it, but removeChild() takes direct children only.
  EXPECT_THROW(parent->removeChild(a->getChildAt(0)), Error);
  EXPECT_THROW(parent->addChild(nullptr), NullError);
  // The parent would end up inside its own descendant. The last check shows that the refused calls
  // left the order alone.
  EXPECT_THROW(a->addChild(parent), Error);
  EXPECT_EQ(childNames(parent), "acd");
}

TEST_F(DisplayTree, ArrivalAndDepartureAreToldOnceEvenWhenListenersRearrangeTheTree) {
  std::vector<std::string> heard;
  const auto watch = [&](const Ref<Node>& node, std::string name) {
    node->on(AddedToStage, {this, [&heard, name] { heard.push_back("+" + name); }});
    node->on(RemovedFromStage, {this, [&heard, name](Event& event) {
                                  // The sign is "-" while the node can still reach its stage and
                                  // "?" once it cannot, so the expected "-" entries also prove
                                  // that the news comes before the stage is gone.
                                  heard.push_back((event.target().cast<Node>()->stage() ? "-" : "?") + name);
                                }});
  };
  const auto window = make<Container>();
  const auto early = add(window);
  const auto late = make<Shape>();
  watch(window, "window");
  watch(early, "early");
  watch(late, "late");
  // These listeners change the tree in the middle of the walk that tells it: late arrives and
  // leaves during the window's own news, and early detaches a window already being removed. Each
  // node must still be told once.
  window->on(AddedToStage, {this, [&] { window->addChild(late); }});
  window->on(RemovedFromStage, {this, [&] { window->removeChild(late); }});
  early->on(RemovedFromStage, {this, [&] { window->detach(); }});

  stage()->addChild(window);
  stage()->removeChild(window);

  EXPECT_THAT(heard, ElementsAre("+window", "+late", "+early", "-window", "-late", "-early"));
  EXPECT_EQ(stage()->numChildren(), 0);
  EXPECT_FALSE(early->stage());
}

TEST_F(DisplayTree, SizesBoundsAndCoordinatesFollowTheTransforms) {
  const auto parent = add(stage());
  const auto child = addBox(parent, {10, 20, 30, 40});
  add(parent)->setPosition(-500, -500);  // Empty nodes have no extent.
  parent->setPosition(100, 50);
  parent->setWidth(60);
  EXPECT_EQ(parent->scaleX(), 2);
  // With the box 30 wide, a width of 60 means a scale of 2: x is 100 + 10 * 2 = 120, while y is
  // only shifted, 50 + 20 = 70.
  EXPECT_EQ(child->globalBounds(), (Rect{120, 70, 60, 40}));
  EXPECT_EQ(child->getBounds(parent), (Rect{10, 20, 30, 40}));
  EXPECT_EQ(child->globalToLocal({130, 75}), (Point{5, 5}));

  // A width of 0 must not lose the natural width, or 30 could not bring the scale back to 1. The
  // NaN leaves x at 10, hence 110 below.
  parent->setWidth(0);
  parent->setWidth(30);
  child->setX(std::nan(""));
  EXPECT_EQ(child->globalBounds(), (Rect{110, 70, 30, 40}));

  parent->setScrollRect(Rect{10, 25, 8, 9});
  EXPECT_EQ(parent->height(), 9);
  // The scroll rectangle's corner is drawn at the parent's position: 100 + 10 - 10 and 50 + 20 -
  // 25.
  EXPECT_EQ(child->localToGlobal({0, 0}), (Point{100, 45}));

  child->setRotation(450);
  EXPECT_EQ(child->rotation(), 90);
  EXPECT_NEAR(child->width(), 40, 1e-9);
  // This matrix both mirrors and shears, its determinant being -6.5, so rotation and scale alone
  // could not give it back.
  const Matrix sheared{-2, 1, 0.5, 3, 7, 8};
  child->setMatrix(sheared);
  EXPECT_NEAR(distance(child->matrix().apply(Point{3, 5}), sheared.apply(Point{3, 5})), 0, 1e-9);
}

TEST_F(DisplayTree, DepthShrinksTowardTheVanishingPointAndATurnForeshortens) {
  const auto scene = add(stage());
  scene->setPerspective(Perspective{{50, 50}, 90});  // The focal length is half the stage's width: 100.
  const auto card = addBox(add(scene), {90, 30, 40, 40});
  card->setZ(100);
  // At depth 100 the scale is 100 / (100 + 100) = 0.5, so the corner (130, 70) lands at 50 + 80 /
  // 2 and 50 + 20 / 2.
  EXPECT_NEAR(distance(card->localToGlobal({40, 40}), {90, 60}), 0, 1e-9);

  card->setZ(0);
  card->setPosition(50, 30);
  card->setRotationY(30);  // The right edge comes 20 nearer and looks 1.25 times as high.
  const Point corner = card->localToGlobal({40, 0});
  EXPECT_NEAR(corner.y, 25, 1e-9);
  EXPECT_NEAR(distance(card->globalToLocal(corner), {40, 0}), 0, 1e-9);
  // Height 28 lies below the raised top edge near the right side but above it near the left, where
  // the edge is still close to 30. Pixels and pointer must agree on that.
  EXPECT_EQ(shown(90, 28), kWhite);
  EXPECT_EQ(shown(53, 28), 0u);
  EXPECT_EQ(stage()->pointerTargetAt({90, 28}), card);
  EXPECT_EQ(stage()->pointerTargetAt({53, 28}), stage());
}

TEST_F(DisplayTree, ADroppedTreeLeavesNothingBehind) {
  stage()->render();
  // Taken after a first render, so that objects which drawing itself creates and keeps do not
  // count as left over.
  const Census before = census();
  {
    const auto window = addBox(stage(), {0, 0, 50, 50});
    window->setMask(addBox<Shape>(window, {0, 0, 20, 20}));
    window->graphics().beginBitmapFill(add<Picture>(window, strip({kRed}))->bitmap());
    window->startDrag();
    stage()->pointerPress({5, 5});
    stage()->setFocus(window);
    stage()->render();
    // Mask, fill, drag, press and focus may each refer to the window, and detaching has to end
    // them. The handles go with the scope, before the second census.
    window->detach();
  }
  EXPECT_EQ(census(), before);
}

}  // namespace
}  // namespace rt
