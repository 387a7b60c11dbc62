/*
 * Tests the world map's logic on sandbox content: the islands a voyage calls at, the ship's speed
 * and heading, the walk through a stage's monsters, and the reading of a chapter reply. The route
 * and ship tests get their islands from the fixture. The stage test works on the static state of
 * StageUtils, where each step starts from where the last one ended, so the order of its calls
 * matters.
 */
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Sprite.h"
#include "modules/worldmap/model/StageUtils.h"
#include "modules/worldmap/model/WorldmapMessages.h"
#include "modules/worldmap/view/panels/LineMapListProxy.h"
#include "modules/worldmap/view/panels/ShipProxy.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;
using namespace worldmap;

class WorldmapTest : public ContentTest {
 protected:
  /// The sandbox's route, on which 2003 is a side stop. Without buttons, each island is the point of its row.
  static ShipProxy::Islands islands() {
    ShipProxy::Islands all;
    for (const int map : {1, 2001, 2002, 2003, 2004}) {
      all.push_back(rt::make<LineMapListProxy>(XMLHelper::getWorldMapVO(map), nullptr, nullptr));
    }
    return all;
  }
};

TEST_F(WorldmapTest, ARouteCallsAtTheWaypointsBetweenItsEnds) {
  loadContent(Scenario::Veteran);
  // The start is not among the calls and the destination is the last of them. No island has the ID
  // 5000, and it acts like island 1 at either end, whereas 9999 as a destination gives no route at
  // all.
  const struct {
    int from, to;
    std::vector<int> calls;
  } voyages[] = {
      {1, 2004, {2001, 2002, 2004}}, {2004, 2001, {2002, 2001}}, {2001, 2003, {2002, 2003}}, {2003, 2004, {2004}},
      {5000, 2002, {2001, 2002}},    {2002, 5000, {2001, 1}},    {2001, 9999, {}},
  };
  for (const auto& [from, to, expected] : voyages) {
    std::vector<int> calls;
    for (const auto& island : ShipProxy::route(from, to, islands())) calls.push_back(island->data()->Map_ID);
    EXPECT_EQ(calls, expected) << from << " to " << to;
  }
}

TEST_F(WorldmapTest, TheShipMakesTwoHundredPixelsASecondWithItsBowAhead) {
  loadContent(Scenario::Veteran);
  const auto holder = rt::make<Sprite>();
  const auto ship = rt::make<ShipProxy>(holder);
  const auto hull = holder->getChildAt(0);
  // Scale 1 is the hull heading left, as on the way from x 480 to 250; init leaves it mirrored.
  ship->init(2002, islands());
  EXPECT_EQ(hull->scaleX(), -1);

  // From 480,360 to 250,150 is 311 pixels.
  bool arrived = false;
  ship->moveShipByMapID(2001, islands(), {ship, [&arrived] { arrived = true; }});
  EXPECT_EQ(hull->scaleX(), 1);
  // 311 pixels at 200 a second take about 1.56 seconds, which lies between the two checks at 1.45
  // and 1.65.
  player.wait(1450ms);
  EXPECT_FALSE(arrived);
  player.wait(200ms);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(hull->position(), (rt::Point{250, 150}));
}

TEST_F(WorldmapTest, AStageIsWalkedWaveByWaveAndResumedByItsMonstersNumber) {
  loadContent(Scenario::Veteran);
  const auto order = [] { return StageUtils::getMonsterData()->Monster_Order; };
  // The orders are 1 and 2 in the first wave, 3 and 4 in the second. nextIndex moves within a wave
  // and refuses at its end; nextInstanceFlag opens the next wave and refuses after the last.
  StageUtils::setStageID(200152);  // Two waves of two.
  EXPECT_TRUE(StageUtils::nextIndex());
  EXPECT_FALSE(StageUtils::nextIndex());
  EXPECT_TRUE(StageUtils::nextInstanceFlag());
  EXPECT_EQ(order(), 3);
  EXPECT_FALSE(StageUtils::nextInstanceFlag());
  // The argument is the number of monsters beaten, so 2 leads to order 3, the first of the second
  // wave. The mixed sequence jumps backwards and across the waves.
  for (const int beaten : {3, 0, 2, 1}) {
    StageUtils::gotoMonsterNum(beaten);
    EXPECT_EQ(order(), beaten + 1);
  }

  // The loop left off at order 2; choosing a stage starts again at 1.
  StageUtils::setStageID(200102);
  EXPECT_EQ(order(), 1);
  EXPECT_TRUE(StageUtils::isEndInstanceFlag());
  StageUtils::setStageID(0);
  EXPECT_FALSE(StageUtils::getMonsterData());
}

TEST_F(WorldmapTest, AChaptersStoryStagesAreSortedAndItsInstancesAreNot) {
  // The 3 announces the pairs 105/5, 101/1 and 103/0, the 2 the pairs 152/0 and 151/4. Sorting the
  // story stages must not part an ID from its count: 105 keeps its 5.
  const auto reply = wire::message(M10164::kReply, 0, 0, 1, 7, 2001, 1, 3, 105, 5, 101, 1, 103, 0, 2, 152, 0, 151, 4);
  const auto chapter = M20164::readData(wire::body(reply)).list.at(0);
  EXPECT_THAT(chapter->levelArray, ElementsAre(101, 103, 105));
  EXPECT_EQ(chapter->tgLevelCount.at(105), 5);
  EXPECT_THAT(chapter->cloneArray, ElementsAre(152, 151));
}

}  // namespace
}  // namespace kesra::test
