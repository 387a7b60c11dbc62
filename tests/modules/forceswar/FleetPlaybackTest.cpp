/*
 * Drives the fight animation over a real window layout. One test counts the sprites that a group
 * of ships becomes, the other how often a round reports its end. End events are counted at the
 * window, although the tests send them from single fleets.
 */
#include "modules/forceswar/view/components/FleetPlayback.h"
#include "support/driver/ContentTest.h"
#include "ui/custom/BaseWin.h"

namespace kesra::test {
namespace {

using namespace forceswar;

/// The sea map of the battle view over its own layout, with the ship looks of the content.
class FleetPlaybackTest : public ContentTest {
 protected:
  void SetUp() override {
    loadContent();
    const auto window = rt::make<BaseWin>();
    root->addChild(window);
    window->requestLayout("com.quorin.swc.InfluenceBattleALL");
    // The layout becomes ready some time after the request, and init below works on window->dic,
    // so the wait has to come first.
    player.waitUntil("the layout", [&] { return window->isInit(); });
    map = rt::make<FightAnimation>();
    map->init("ThreePiont", window->dic);
    window->on(FIGHT_OVER, {this, [this](rt::Event&) { ++ends; }});
  }

  /// Faction 1 attacks faction 2 with one group of ships of a level.
  static std::vector<rt::Ref<ForcesWarProcessVO>> attack(int level, double start, double end) {
    auto group = rt::make<ForcesWarShipVO>();
    group->level = level;
    group->start = start;
    group->end = end;
    auto engagement = rt::make<ForcesWarInfoVO>();
    engagement->enemyForcesID = 2;
    engagement->shipList = {group};
    auto process = rt::make<ForcesWarProcessVO>();
    process->forcesID = 1;
    process->forcesWarList = {engagement};
    return {process};
  }

  rt::Ref<FightAnimation> map;
  int ends = 0;
};

TEST_F(FleetPlaybackTest, AGroupDrawsAtMostAHundredSprites) {
  // The 25 ships at the start need three sprites, the last one for the remaining five. The 12 at
  // the end would need only two.
  map->playFight(attack(5, 25, 12));
  player.waitUntil("the small group", [&] { return map->fleet(1)->numChildren() > 0; });
  EXPECT_EQ(map->fleet(1)->numChildren(), 3) << "ten ships to a sprite";

  // At ten ships to a sprite 5000 ships would make 500 sprites, so here the cap decides.
  map->playFight(attack(5, 5000, 0));
  EXPECT_EQ(map->fleet(1)->numChildren(), 0) << "a new round clears the fleet";
  player.waitUntil("the large group", [&] { return map->fleet(1)->numChildren() > 0; });
  EXPECT_EQ(map->fleet(1)->numChildren(), ShipLooks::kMostSprites);
}

TEST_F(FleetPlaybackTest, OnlyThePlaybacksFirstEndGoesOn) {
  map->playFight({});
  map->fleet(1)->dispatch(rt::Event(FIGHT_OVER, true));
  map->fleet(3)->dispatch(rt::Event(FIGHT_OVER, true));
  EXPECT_EQ(ends, 1) << "a fleet that set off late ends the round again";
  // Starting a round, even one without fleets, lets one more end through.
  map->playFight({});
  map->fleet(2)->dispatch(rt::Event(FIGHT_OVER, true));
  EXPECT_EQ(ends, 2) << "the next round ends once more";
}

}  // namespace
}  // namespace kesra::test
