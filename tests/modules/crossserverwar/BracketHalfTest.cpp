/*
 * Tests how one half of the knockout bracket shows its state: winners' lines, stake icons and
 * magnifiers. The fixture builds by hand the layout the panel expects, then calls init() before
 * updatePlayer16(), as the players need cells to go into. Tests feed records round by round, and
 * what a round offers depends on both its own records and the round before. The records also land
 * in the shared bracketState(), where later points are linked to those that feed them.
 */
#include <fmt/format.h>

#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Graph.h"
#include "engine/text/TextField.h"
#include "modules/crossserverwar/model/BracketState.h"
#include "modules/crossserverwar/view/components/FightPanel.h"
#include "support/AppTest.h"
#include "support/Tables.h"
#include "ui/mhelper/LayoutDic.h"

namespace kesra::test {
namespace {

using namespace crossserverwar;

/// A half as the layout builds it: the cells, their children by name, and the lines of each round.
class BracketHalf : public AppTest {
 protected:
  // Tables and the role record come first, then the layout, and the panel last, so that everything
  // it may look up is already there.
  BracketHalf() {
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
    putGrid("ServersBattle_ServerPlatList", {"ID", "PlatID", "PlatName"}, {{1, 1, "金沙湾"}});
    putGrid("MonsterSystem_PartnerColor", {"Partner_Quality", "Quality_Color"}, {{1, "F2F2F2"}});
    const auto root = rt::make<Graph>(), side = rt::make<Graph>();
    root->addChild(side);
    auto dic = rt::make<LayoutDic>();
    // Makes count cells under side, each with the named children, and files them under key in
    // order. That order is what ties a cell to its match or slot.
    const auto cells = [&](std::string_view key, int count, std::vector<std::string> children) {
      Widgets made;
      for (int n = 0; n < count; ++n) {
        auto cell = rt::make<Graph>();
        for (const auto& name : children) {
          rt::Ref<rt::Node> child = name == "PlayName" ? rt::Ref<rt::Node>(rt::make<TextField>()) : rt::make<Graph>();
          child->setName(name);
          cell->addChild(child);
        }
        side->addChild(cell);
        made.push_back(cell);
      }
      dic->put(key, made);
    };
    // Sixteen names, but fifteen stake icons and magnifiers: one for each match of the half, 8 + 4
    // + 2 + 1.
    cells("PlayNameRec", 16, {"PlayName"});
    cells("XiaZhuRec", 15, {"xiazhu"});
    cells("FangDaJingRec", 15, {"fangdajing"});
    // Round r has 16 >> r matches, each with two lines numbered 2r - 1 and 2r. Round 1 gives 8
    // cells with LineLight1 and LineLight2, round 4 a single cell with LineLight7 and LineLight8.
    for (int round = 1; round <= 4; ++round) {
      cells(fmt::format("LightREC{}", round), 16 >> round,
            {fmt::format("LineLight{}", 2 * round - 1), fmt::format("LineLight{}", 2 * round)});
    }
    cells("LightREC5", 1, {"top"});
    auto top = rt::make<LayoutDic>();
    top->put("Left", Widgets{side});
    top->put("Left_rec", dic);
    half->init("Left", top);
    std::vector<rt::Ref<ServerBattleBasePlayer>> players;
    for (int n = 0; n < 16; ++n) {
      auto player = rt::make<ServerBattleBasePlayer>();
      // Slot n holds player 100 + n, so a winner's id shows his slot at once: 103 sits in slot 3,
      // the second place of match 2.
      player->csfid = 100 + n;
      player->sid = 1;
      players.push_back(player);
    }
    half->updatePlayer16(players);
  }

  /// One record for each point from `first`, with these winners.
  static FightPanel::Records records(int first, std::vector<int> winners) {
    FightPanel::Records made;
    for (std::size_t n = 0; n < winners.size(); ++n) made.push_back(rt::make<PointRecord>(first + int(n), winners[n]));
    return made;
  }

  const rt::Ref<FightPanel> half = rt::make<FightPanel>();
};

TEST_F(BracketHalf, NoEntriesOfferStakesOnTheFirstRoundOnly) {
  // A winner of -1 stands for a match without an entry. The first eight points are 1 to 8, and the
  // half's second round begins at 17.
  half->updateFightInfo8(records(1, std::vector<int>(8, -1)));
  half->updateFightInfo4(records(17, std::vector<int>(4, -1)));
  for (int match = 0; match < 8; ++match) {
    EXPECT_TRUE(half->stakeIcon(0, match)->visible()) << match;
    EXPECT_FALSE(half->magnifier(0, match)->visible()) << match;
  }
  for (int match = 0; match < 4; ++match) EXPECT_FALSE(half->stakeIcon(1, match)->visible()) << match;
  EXPECT_EQ(half->yazhuSwitch, FightPanel::kStakesOff);
}

TEST_F(BracketHalf, ADecidedRoundLightsItsWinnersAndOffersTheNext) {
  // Point 1 won by slot 0, point 2 by slot 3, the others by their first slot.
  half->updateFightInfo8(records(1, {100, 103, 104, 106, 108, 110, 112, 114}));
  half->updateFightInfo4(records(17, std::vector<int>(4, -1)));
  EXPECT_TRUE(half->line(0, 0)->visible());
  EXPECT_FALSE(half->line(0, 1)->visible());
  EXPECT_TRUE(half->line(0, 3)->visible());
  for (int match = 0; match < 8; ++match) EXPECT_TRUE(half->magnifier(0, match)->visible()) << match;
  for (int match = 0; match < 4; ++match) EXPECT_TRUE(half->stakeIcon(1, match)->visible()) << match;
  EXPECT_EQ(bracketState().allPointMap.at(17)->child.size(), 2u) << "point 17 is fed by points 1 and 2";
}

TEST_F(BracketHalf, AFixedButUndecidedMatchStopsEveryStake) {
  half->updateFightInfo8(records(1, {100, 103, 104, 106, 108, 110, 112, 114}));
  // A winner of 0 differs from -1: the match is fixed but has no result, so its magnifier shows
  // while its stake icon and winner's line stay dark.
  half->updateFightInfo4(records(17, {0, 0, 0, 0}));
  for (int match = 0; match < 4; ++match) {
    EXPECT_FALSE(half->stakeIcon(1, match)->visible()) << match;
    EXPECT_TRUE(half->magnifier(1, match)->visible()) << match;
  }
  EXPECT_FALSE(half->line(1, 0)->visible());
  EXPECT_EQ(half->yazhuSwitch, FightPanel::kStakesOff);
}

// Player 105 belongs to this half, so its top line lights. 999 is not among its players, and the
// second call must also put out the line that the first one lit.
TEST_F(BracketHalf, TheChampionsLineStandsOnHisSide) {
  half->updateFightInfoGuanjun(rt::make<PointRecord>(31, 105));
  EXPECT_TRUE(half->line(4, 0)->visible());
  half->updateFightInfoGuanjun(rt::make<PointRecord>(31, 999));
  EXPECT_FALSE(half->line(4, 0)->visible());
}

}  // namespace
}  // namespace kesra::test
