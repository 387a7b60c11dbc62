/*
 * Exercises the layers of a scene: how tiles are laid out, scrolled and loaded, how a pointer sets
 * a walking target, and how figures trigger, walk, sort and wander. The fixture puts a scene with
 * map 101 on the stage before each test body runs. From there a test either builds a loose layer
 * with chosen sizes or works with the scene's own ground and role layers. Where an effect needs
 * time, advance lets it pass before the result is read, so the expectations depend on those
 * durations.
 */
#include "data/model/ClientConfigVO.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/FZObj.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "support/driver/ContentTest.h"
#include "world/scene/GameScene.h"
#include "world/scene/layer/BaseSceneLayer.h"
#include "world/scene/layer/GameSceneEvent.h"
#include "world/scene/layer/SceneMove.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monster.h"
#include "world/scene/role/Monsters.h"

namespace kesra::test {
namespace {

class SceneLayersTest : public ContentTest {
 protected:
  SceneLayersTest() {
    loadContent();
    scene = rt::make<GameScene>();
    root->addChild(scene);
    scene->updateSeneById(101);
    ground = scene->sceneMove();
  }

  rt::Ref<BaseObject> standAt(rt::Point point) {
    const auto object = rt::make<BaseObject>();
    scene->sceneRole()->addOtherObject(object, point);
    return object;
  }

  rt::Ref<GameScene> scene;
  rt::Ref<SceneMove> ground;
};

}  // namespace

TEST_F(SceneLayersTest, TilesOverlapByAPixelAndBreakIntoRows) {
  // Neighbours in a row share one pixel, but rows do not: six tiles in one row are 6 * 512 - 5 =
  // 3067 wide. The first number is not simply the tiles per row: 3 gives two rows of three (3 *
  // 512 - 2 = 1534), 4 gives three rows of two (1023), and 1 and 2 both give single-tile rows.
  const std::pair<int, rt::Size> layouts[] = {
      {0, {3067, 100}}, {1, {512, 600}}, {2, {512, 600}}, {3, {1534, 200}}, {4, {1023, 300}}};
  std::vector<std::string> sizes;
  for (int tile = 0; tile < 6; ++tile) sizes.insert(sizes.end(), {"512", "100"});
  for (const auto& [rowCount, size] : layouts) {
    // Far off the screen, so that no tile is asked for.
    const auto holder = rt::make<Graph>();
    const auto layer = rt::make<BaseSceneLayer>();
    holder->setX(-9000);
    holder->addChild(layer);
    layer->updateResByWH("nowhere/", sizes, rowCount);
    EXPECT_EQ((rt::Size{layer->width(), layer->height()}), size) << rowCount;
  }
}

TEST_F(SceneLayersTest, ALayerScrollsInProportionToItsSize) {
  // The figures fit a view 1250 wide. Focus 1875 puts its left edge at 1875 - 625 = 1250, the
  // whole travel of a 2500 scene, so a 3750 layer shifts by its full 2500. Focus 1000 is 375 /
  // 1250 = 0.3 of the way, and 0.3 * 625 = 187.5 is cut to 187. A focus too near either end is
  // clamped, and a scene as wide as the view does not scroll.
  const struct {
    double layer, scene, focus, x;
  } cases[] = {{2500, 2500, 1875, -1250}, {3750, 2500, 1875, -2500}, {3750, 2500, 300, 0}, {1875, 2500, 1000, -187},
               {2500, 2500, 9000, -1250}, {1250, 2500, 1875, 0},     {2000, 1250, 1000, 0}};
  for (const auto& each : cases) {
    const auto layer = rt::make<BaseLayer>();
    layer->setWidth(each.layer);
    layer->setHeight(650);
    layer->sceneSize(each.scene, 650);
    layer->scenePointCenter({each.focus, 600});
    EXPECT_EQ(layer->position(), (rt::Point{each.x, 0})) << each.layer << " at " << each.focus;
  }
}

TEST_F(SceneLayersTest, TilesAreLoadedOnlyAsTheyComeIntoView) {
  server.failFile("images/scene/scenemap/101/mid/3.png");
  advance(1s);
  // The file is set to fail, so a request for it would show in the log. Silence here means the
  // tile has not been asked for.
  EXPECT_FALSE(logged("mid/3.png"));
  // This has to come before the move, which brings the tile into view and causes the fault.
  expectFault("mid/3.png");
  scene->alignCenterMove({2400, 900});
  advance(5s);
}

TEST_F(SceneLayersTest, TheTilesInViewLieOnTopInTheirOrder) {
  clientConfig()->platform = Platform::kAndroid;
  const auto holder = rt::make<Graph>();
  const auto layer = rt::make<BaseSceneLayer>();
  root->addChild(holder);
  holder->addChild(layer);
  std::vector<std::string> sizes;
  // With one pixel shared, tiles of 601 start at 0, 600, 1200 and 1800 and end at 2401.
  for (int tile = 0; tile < 4; ++tile) sizes.insert(sizes.end(), {"601", "1080"});
  layer->sceneSize(2401, 1080);

  holder->setX(-1802);  // Only the last tile is in view.
  layer->updateResByWH("images/scene/scenemap/101/mid/", sizes, 0);
  holder->setX(-1500);  // The one before it comes into view too.
  // The test relies on this call to make the layer look for tiles again, while focus 0 keeps its
  // own scroll at 0. The tile at 1200 thus arrives after the one at 1800 but must still come
  // before it in the child list.
  layer->scenePointCenter({0, 0});
  advance(1s);

  const auto tiles = layer->getChildAt(1).cast<Graph>();
  ASSERT_EQ(tiles->numChildren(), 2);
  EXPECT_EQ(tiles->getChildAt(0)->x(), 1200);
  EXPECT_EQ(tiles->getChildAt(1)->x(), 1800);
}

TEST_F(SceneLayersTest, AHeldPointerRetargetsBeyondTenPixelsAndWithinTheLimit) {
  int targets = 0;
  ground->on(MoveLayerEvent::MOVE_TO_POINT, {this, [&] { ++targets; }});
  // Bars separate the shapes, and each shape is a list of x, y pairs. The point (80, 80) is inside
  // the triangle's bounding box but beyond its slanted side, where x + y = 100.
  ground->setMapRect("0,0,100,0,0,100|200,200,1000,200,1000,400,200,400");
  EXPECT_TRUE(ground->hittest(20, 20));
  EXPECT_FALSE(ground->hittest(80, 80));

  rt::stage()->pointerPress({300, 300});
  // The distance counts from the last target at 300: 310 is exactly ten away and keeps it, 311
  // replaces it.
  for (const auto& [x, expected] : {std::pair{300.0, 1}, {310.0, 1}, {311.0, 2}}) {
    rt::stage()->pointerMove({x, 300});
    advance(120ms);
    EXPECT_EQ(targets, expected) << x;
  }
  ground->MoveRect(rt::Rect{0, 0, 250, 650});
  // The pointer is let go at 900, within the second shape, but the target is cut to the limit's
  // right edge at 250.
  rt::stage()->pointerRelease({900, 300});
  EXPECT_EQ(ground->getMovePoint(), (rt::Point{250, 300}));
}

TEST_F(SceneLayersTest, ATriggerIsQuietWhileBothStandStill) {
  const auto watcher = standAt({100, 100}), visitor = standAt({300, 100});
  int continuous = 0, once = 0;
  watcher->addDistanceTrigger(visitor, {this, [&] { ++continuous; }});
  watcher->addDistanceTrigger(visitor, {this, [&] { ++once; }}, 100, BaseObject::TriggerMode::Once);
  // The watcher stands at 100, so 200 is exactly 100 away and stays quiet, while 199 fires. The
  // repeated 199 adds nothing because neither has moved. Coming back from 400 fires the continuous
  // trigger again, but the Once trigger stays spent.
  for (const auto& [x, fired] : {std::pair{200, 0}, {199, 1}, {199, 1}, {198, 2}, {400, 2}, {198, 3}}) {
    visitor->setX(x);
    advance(200ms);
    EXPECT_EQ(continuous, fired) << x;
  }
  EXPECT_EQ(once, 1);
}

// A monster that chases re-aims its walk on every poll of its trigger, which falls between two frames: it keeps its
// pace all the same, rather than losing what it had walked since the last frame at each re-aim.
TEST_F(SceneLayersTest, AWalkReAimedBetweenFramesKeepsItsPace) {
  const auto runner = standAt({100, 300});
  const auto reAim = rt::every(40ms, {this, [&] { runner->move({2100, 300}, {}, 250); }});
  runner->move({2100, 300}, {}, 250);
  advance(2s);
  reAim->stop();
  // An undisturbed walk ends at 100 + 2 * 250 = 600. The tolerance of 25 is a tenth of a second of
  // walking.
  EXPECT_NEAR(runner->x(), 600, 25);
}

TEST_F(SceneLayersTest, FiguresAreDrawnBySortThenByTheirFeetThenByName) {
  const auto roles = scene->sceneRole();
  const auto standing = [&](std::string name, int sort, double feet) {
    const auto body = rt::make<rt::Shape>();
    body->graphics().beginFill(0x336699);
    body->graphics().drawRect(-20, -80, 40, 80);
    body->graphics().endFill();
    const auto object = standAt({600, feet});
    object->addChild(body);
    object->setName(name);
    object->sort = sort;
    return object;
  };
  // Added in an order that none of the keys gives.
  const auto lowest = standing("a", 0, 1000), portal = standing("z", -5, 1200), higher = standing("b", 0, 999),
             second = standing("n", 0, 1000), first = standing("m", 0, 1000);
  advance(300ms);
  // The sort value outranks the feet, so portal comes first with -5 although its feet are at 1200.
  // Then 999 goes before 1000, and the names a, m, n settle the tie. Only the relative order is
  // compared, so other children may lie in between.
  const std::vector order{portal, higher, lowest, first, second};
  for (std::size_t at = 1; at < order.size(); ++at) {
    EXPECT_LT(roles->getChildIndex(order[at - 1]), roles->getChildIndex(order[at])) << order[at]->name();
  }

  ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
  role()->roleName = "Mira";
  EXPECT_EQ(roles->setCurrentPlayer(1202)->name(), "Mira");
}

TEST_F(SceneLayersTest, AFormationWandersOnTheGroundAndLeavesNothingBehind) {
  advance(1s);
  // Counted after a second of settling, as the baseline that the last check must return to.
  const int clipsBefore = FZObj::getInstance()->mJuggler->length();
  const auto roles = scene->sceneRole();
  // Weak handles do not keep the groups alive, so the end of the test can see whether one is gone.
  const rt::Weak atTheEdge = roles->addMonster(6003, rt::Point{600, 750}, 100);
  const rt::Weak inTheSea = roles->addMonster(6001, rt::Point{600, 500}, 100);
  const rt::Weak hemmedIn = roles->addMonster(6002, rt::Point{1200, 900}, 5000);
  ASSERT_EQ(atTheEdge->getMonsterInstanceList().size(), 3u);
  EXPECT_EQ(atTheEdge->getMonsterInstanceList()[1]->position(), (rt::Point{-136, -8}));

  for (const auto& group : roles->getAllMonster()) group->autoMove();
  advance(15s);
  // Members are placed relative to their group, and a smaller y is higher up. The second member
  // starts at -8, and none may wander above that.
  for (const auto& member : atTheEdge->getMonsterInstanceList()) EXPECT_GE(member->y(), -8);
  EXPECT_EQ(inTheSea->getMonsterInstanceList()[0]->y(), 0);
  EXPECT_EQ(hemmedIn->getMonsterInstanceList()[0]->position(), rt::Point{});

  // No time passes between this and the removal, so a group that has only just been added has to
  // be cleared as well.
  roles->addMonster(6006, rt::Point{900, 900});
  roles->removeMonster();
  advance(1s);
  EXPECT_FALSE(atTheEdge);
  EXPECT_EQ(FZObj::getInstance()->mJuggler->length(), clipsBefore);
}

}  // namespace kesra::test
