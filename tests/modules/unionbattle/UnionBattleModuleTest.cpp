/*
 * Drives the guild battle module from its start command through notes, window, report and
 * playback. One fixture starts the module in a sprite and overhears its notes, so the tests can
 * follow a reply to the role data, the shared battle state and the panel. A second one runs the
 * duel player alone between fixed stand points, where time and frames are moved by hand and each
 * step builds on the time already passed. Report lines, clock texts and effect curves are tested
 * without a fixture.
 */
#include "data/model/ModelLocator.h"
#include "data/model/daily/DailyEventStates.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Sprite.h"
#include "mdata/MessageFactory.h"
#include "mdata/SwapNoteStr.h"
#include "modules/fight/model/FightNote.h"
#include "modules/unionbattle/controller/QelUnionBattleCommand.h"
#include "modules/unionbattle/model/QelUnionBattleProxy.h"
#include "modules/unionbattle/model/UnionBattleNote.h"
#include "modules/unionbattle/view/UnionBattleEvent.h"
#include "modules/unionbattle/view/UnionBattlePanel.h"
#include "modules/unionbattle/view/player/UnionBattlePlayer.h"
#include "modules/unionbattle/view/wnd/UnionBattleWndExecutors.h"
#include "runtime/mvc/Facade.h"
#include "support/AppTest.h"
#include "support/Hex.h"
#include "support/Overheard.h"
#include "support/Tables.h"

namespace kesra::test {
namespace {

using namespace unionbattle;

constexpr int kBattleRole = 7;

// An enemy ship of 0 or -1 makes a duel that cannot be shown; the playback leaves such a lane
// empty.
MsgUnionSingleFightResult battleDuel(int own, int ownAfter, int enemyShip = 3) {
  MsgUnionSingleFightResult duel;
  duel.playerID = own;
  duel.shipID = 3;
  duel.maxHP = 1000;
  duel.HPBeforeFight = 1000;
  duel.HPAfterFight = ownAfter;
  duel.enemyShipID = enemyShip;
  duel.enemyMaxHP = 1000;
  duel.enemyHPBeforeFight = 1000;
  // One side always goes down: own HP 0 leaves the enemy 400, any other value leaves the enemy 0.
  duel.enemyHPAfterFight = ownAfter == 0 ? 400 : 0;
  return duel;
}

MsgUnionFightPowerInfo battleFighter(int id, int hp, int wins) {
  MsgUnionFightPowerInfo fighter;
  fighter.charID = id;
  fighter.maxHP = 1000;
  fighter.currHP = hp;
  fighter.winCount = wins;
  return fighter;
}

/// The guild battle started as the scene starts it.
class UnionBattleModule : public AppTest {
 protected:
  UnionBattleModule() {
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
    role()->roleID = kBattleRole;
    role()->unionBattleState = 1;
    putSheet("PirateShipSystem_PirateShipImage", {"ID"}, {{{"ID", 3}, {"Map_Image", "ship3"}}});
    heard->listen({UnionBattleNote::STATE, UnionBattleNote::DAILY_ACTIVITY_STATE, UnionBattleNote::ON_RECIEVE_MSG,
                   SwapNoteStr::SWAP_SEND_COMMAND, fight::FightNote::UNION_BATTLE_START});
    rt::facade().registerCommand<QelUnionBattleCommand>(QelUnionBattleCommand::NAME);
    // The command gets the container as its body and puts the panel in it as child 0, which
    // panel() relies on.
    rt::sendNotification(QelUnionBattleCommand::NAME, container);
  }

  static rt::Ref<QelUnionBattleVO> battleState() { return rt::facade().retrieveProxy<QelUnionBattleProxy>()->m_Data; }
  rt::Ref<UnionBattlePanel> panel() const { return container->getChildAt(0).as<UnionBattlePanel>(); }

  const rt::Ref<Sprite> container = rt::make<Sprite>();
  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_F(UnionBattleModule, StartsHiddenAndOwnsBothReplies) {
  ASSERT_EQ(container->numChildren(), 1);
  ASSERT_TRUE(panel());
  EXPECT_FALSE(panel()->rootLayer()->visible());
  EXPECT_EQ(rt::facade().retrieveMediator("QelUnionBattleMediator")->listNotificationInterests(),
            (std::vector<std::string>{"OpenUnionBattleWnd", "CloseUnionBattleWnd", "onRecieve_unionbattle_msg",
                                      "onUnionBattleEnd"}));
  for (const int id : {20226, 20227}) {
    MessageVO received(id);
    // One body serves both replies: as a turn record it is result 3, which carries no lists; as a
    // report it is 3 HP and a count of 0 entries.
    wire::write(received.contentData, 0, kBattleRole, 3, 0, 0, std::int64_t{0});
    const auto note = MessageFactory::getInstance()->messgaeBackExcute(received);
    ASSERT_TRUE(note) << id;
    EXPECT_EQ(note->noteName, "QelUnionBattleRecieveMsgHandlerCommand");
  }
}

TEST_F(UnionBattleModule, TurnRecordSetsTheCharacterThenTellsBoardMenuAndWindowInThatOrder) {
  const auto turn = rt::make<UnionBattleResultMessegeVo>();
  turn->result = 2;
  // Result and state differ, 2 and 3, which shows that the role's unionBattleResult takes the
  // activity state. The daily record's state 1 is the role's unionBattleState from the fixture.
  turn->activityState = 3;
  rt::sendNotification(UnionBattleNote::RECIEVE_MSG, turn);
  EXPECT_EQ(role()->unionBattleResult, 3);
  EXPECT_EQ(heard->names(),
            (std::vector<std::string>{"union_battle_state", "updateDailyActivityState", "onRecieve_unionbattle_msg"}));
  const auto daily = heard->last(UnionBattleNote::STATE).as<DailyUnionBattleVO>();
  ASSERT_TRUE(daily);
  EXPECT_EQ(daily->result, 3);
  EXPECT_EQ(daily->state, 1);
  EXPECT_EQ(battleState()->m_CurrBattleResult, turn);

  // A report sends just the last of the three notes, and the turn record from before stays the
  // current one.
  heard->clear();
  rt::sendNotification(UnionBattleNote::RECIEVE_MSG, rt::make<UnionBattleCharInfoResultMessageVo>());
  EXPECT_EQ(heard->names(), (std::vector<std::string>{"onRecieve_unionbattle_msg"}));
  EXPECT_EQ(battleState()->m_CurrBattleResult, turn);
}

TEST_F(UnionBattleModule, RequestsLeaveAsOneSendWithTheirBody) {
  // Nothing here calls toDataStream(), so the send path has to fill the body; role 7 shows as
  // 07000000.
  rt::sendNotification(UnionBattleNote::SEND_MSG, rt::make<RequestUnionBattleCharInfoMessageVo>(kBattleRole));
  ASSERT_EQ(heard->count(SwapNoteStr::SWAP_SEND_COMMAND), 1u);
  const auto sent = heard->last(SwapNoteStr::SWAP_SEND_COMMAND).as<MessageVO>();
  EXPECT_EQ(sent->messageID, 10226);
  EXPECT_EQ(sent->contentData.bytes(), hex("00000000 07000000"));
}

TEST_F(UnionBattleModule, ReopeningEndsTheShownWindowAndKeepsTheLastTurn) {
  rt::sendNotification(UnionBattleNote::OPEN_WND, rt::make<BasicVO>());
  const auto first = panel()->wnd();
  ASSERT_TRUE(first);
  EXPECT_TRUE(panel()->rootLayer()->visible());
  EXPECT_TRUE(battleState()->m_bLookingForReport);
  rt::sendNotification(UnionBattleNote::OPEN_WND, rt::make<BasicVO>());
  EXPECT_NE(panel()->wnd(), first);
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(panel()->rootLayer()->numChildren(), 1);
  rt::sendNotification(UnionBattleNote::CLOSE_WND);
  EXPECT_FALSE(panel()->wnd());
  EXPECT_FALSE(panel()->rootLayer()->visible());
  // A turn may arrive after the window is closed; the panel has to take it without one.
  panel()->updateMsg(rt::make<UnionBattleResultMessegeVo>(), *battleState());
}

TEST_F(UnionBattleModule, PlayedTurnAddsWinsAppliesDuelsAndDropsTheKnockedOutOnce) {
  const auto turn = rt::make<UnionBattleResultMessegeVo>();
  turn->activityState = 3;
  turn->currTurn = 4;
  turn->fightPowerList = {battleFighter(1, 900, 0), battleFighter(2, 800, 9), battleFighter(3, 700, 2)};
  turn->fightPowerCount = 3;
  turn->fightList = {battleDuel(1, 0), battleDuel(2, 350)};
  battleState()->m_CurrBattleResult = turn;
  // The second end event must change nothing: applied twice, the wins would read 11 and 4 instead
  // of 10 and 3.
  for (int time = 0; time < 2; ++time) panel()->emit(UnionBattleEvent::EVENT_ONMOVEPLAYEND, true);
  ASSERT_EQ(turn->fightPowerCount, 2);
  ASSERT_EQ(turn->fightPowerList.size(), 2u);
  EXPECT_EQ(turn->fightPowerList[0].charID, 2);
  EXPECT_EQ(turn->fightPowerList[0].currHP, 350);
  EXPECT_EQ(turn->fightPowerList[0].winCount, 10);
  // Without a duel this turn: the same HP, and a win all the same.
  EXPECT_EQ(turn->fightPowerList[1].currHP, 700);
  EXPECT_EQ(turn->fightPowerList[1].winCount, 3);
  EXPECT_TRUE(turn->m_bPlayEnd);
  EXPECT_EQ(battleState()->m_CurrPlayEndTurn, 4);
}

TEST_F(UnionBattleModule, ReportLookSendsTheWholeFightId) {
  const auto button = rt::make<Sprite>();
  MsgUnionFightPlayerInfo duel;
  // Bit 32 is set, so cut to 32 bits the id would be 5. It has to arrive as the full decimal text
  // 4294967301.
  duel.fighterID = 0x1'0000'0005;
  button->setData(rt::make<UnionBattleLookVO>(duel));
  panel()->addChild(button);
  button->emit(UnionBattleEvent::EVENT_ONCLICK_LOOKBATTLE, true);
  EXPECT_EQ(rt::toText(heard->last(fight::FightNote::UNION_BATTLE_START)), "4294967301");
  EXPECT_TRUE(battleState()->m_bInLookingFight);
  EXPECT_FALSE(panel()->visible());
}

TEST(UnionBattleReport, LinesShowDuelsByesAndEscapedNames) {
  UnionBattleCharInfoResultMessageVo report;
  MsgUnionFightPlayerInfo won;
  won.turn = 1;
  won.camp = 2;
  won.unionName = "<b>黑帆</b>";
  won.charName = "阿洛";
  won.maxHP = 900;
  won.currHP = 450;
  MsgUnionFightPlayerInfo lost = won;
  lost.turn = 3;
  lost.currHP = 0;
  report.enemyList = {{1, won}, {3, lost}};
  const auto line = [&](int turn) { return UnionBattleWndPlayerInfoUpdateExecutor::lineOf(report, turn, 5); };
  EXPECT_NE(line(1).find("你成功击飞"), std::string::npos);
  EXPECT_NE(line(1).find("【绛湾】"), std::string::npos);
  EXPECT_NE(line(1).find("50%"), std::string::npos);
  EXPECT_NE(line(1).find("&lt;b&gt;黑帆&lt;/b&gt;"), std::string::npos);
  EXPECT_EQ(line(1).find("<b>"), std::string::npos);
  EXPECT_NE(line(2).find("太走运了！本轮遭遇战轮空，直接进入下一轮！"), std::string::npos);
  EXPECT_NE(line(3).find("你被"), std::string::npos);
  EXPECT_EQ(line(4), "");  // knocked out in turn 3
  report.enemyList[3].currHP = 10;
  EXPECT_NE(line(4).find("轮空"), std::string::npos);
  EXPECT_NE(line(5).find("第5轮"), std::string::npos);
  EXPECT_EQ(line(6), "");
}

TEST(UnionBattleClock, TimeTextsAndEffectCurves) {
  const struct {
    std::int64_t seconds;
    const char* text;
  } times[] = {{0, "00:00:00"}, {125, "00:02:05"}, {3660, "00:01:00"}, {599, "00:09:59"}};
  for (const auto& [seconds, text] : times) {
    EXPECT_EQ(UnionBattleWndTimeCountExecutor::timeText(seconds), text) << seconds;
  }
  // The blur climbs to 500 in the middle and falls back by the same measure, so 999 gives 1000 -
  // 999 = 1.
  EXPECT_EQ(UnionBattleWndEffectExecutor::blurAt(0), 0);
  EXPECT_EQ(UnionBattleWndEffectExecutor::blurAt(500), 500);
  EXPECT_EQ(UnionBattleWndEffectExecutor::blurAt(999), 1);
  EXPECT_EQ(UnionBattleWndEffectExecutor::blurAt(1000), 0);
  EXPECT_DOUBLE_EQ(UnionBattleWndEffectExecutor::swingAt(0), 1);
  EXPECT_DOUBLE_EQ(UnionBattleWndEffectExecutor::swingAt(500), 0);
  EXPECT_EQ(UnionBattleWndEffectExecutor::swingAt(501), 0);
  // With 100 the index runs from -1 at full HP to 99 at none. With 0, half HP gives 25.5, the
  // value the bar reaches in the playback tests.
  EXPECT_DOUBLE_EQ(hpFrameIndex(1, 100), -1);
  EXPECT_DOUBLE_EQ(hpFrameIndex(0, 100), 99);
  EXPECT_DOUBLE_EQ(hpFrameIndex(0.5, 0), 25.5);
}

/// The duel player on its own, with three lanes of stand points.
class UnionBattlePlayback : public AppTest {
 protected:
  UnionBattlePlayback() {
    // The number of hits is normally random; fixed at two, it makes the frame counts in these
    // tests predictable.
    UnionBattleShipFightPlayer::hitCount() = [] { return 2; };
    std::vector<rt::Ref<rt::Node>> left, centre, right;
    for (int lane = 0; lane < 3; ++lane) {
      left.push_back(point(100, 100 + lane * 100));
      centre.push_back(point(400, 100 + lane * 100));
      right.push_back(point(700, 100 + lane * 100));
    }
    player->setStandPoint(left, centre, right);
    player->on(UnionBattleEvent::EVENT_ONMOVEPLAYEND, {this, [this] { ++ends; }});
  }
  ~UnionBattlePlayback() override {
    // The replaced function outlives the fixture, so the random count is put back for later tests.
    UnionBattleShipFightPlayer::hitCount() = [] { return 1 + rt::randomBelow(5); };
  }

  static rt::Ref<rt::Node> point(double x, double y) {
    const auto node = rt::make<Sprite>();
    node->setPosition(x, y);
    return node;
  }

  const rt::Ref<UnionBattlePlayer> player = rt::make<UnionBattlePlayer>();
  QelUnionBattleVO state;
  int ends = 0;
};

TEST_F(UnionBattlePlayback, TurnWithoutDuelsEndsAtOnce) {
  player->update(rt::make<UnionBattleResultMessegeVo>(), state);
  // No time is advanced, so the end event has to come from within update() itself.
  EXPECT_EQ(ends, 1);
}

TEST_F(UnionBattlePlayback, PagesOfLanesThenTheEndAndShiplessLanesDoNotHang) {
  const auto turn = rt::make<UnionBattleResultMessegeVo>();
  // Four duels on three lanes make two pages, of three and one, though lanes() holds one lane per
  // duel. The third duel has no enemy ship.
  turn->fightList = {battleDuel(1, 500), battleDuel(2, 0), battleDuel(3, 0, 0), battleDuel(4, 500)};
  player->update(turn, state);
  const auto& lanes = player->playback()->lanes();
  ASSERT_EQ(lanes.size(), 4u);
  ASSERT_TRUE(lanes[0]->leftFighter());
  EXPECT_EQ(lanes[0]->leftFighter()->x(), 100);
  EXPECT_EQ(lanes[0]->rightFighter()->x(), 700);
  EXPECT_FALSE(lanes[2]->leftFighter());  // no enemy ship
  // The ships stand still at 1100 ms and sail at 1300 ms: a page opens with a wait that ends
  // between the two.
  advance(rt::Millis(1100));
  EXPECT_FALSE(lanes[0]->leftFighter()->moving());
  advance(rt::Millis(200));
  EXPECT_TRUE(lanes[0]->leftFighter()->moving());
  advance(rt::Millis(20000));
  EXPECT_EQ(player->playback()->page(), 2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(lanes[0]->leftFighter());
}

TEST_F(UnionBattlePlayback, APageOfShiplessDuelsEndsWhenItsLanesSetOff) {
  const auto turn = rt::make<UnionBattleResultMessegeVo>();
  turn->fightList = {battleDuel(1, 500, 0), battleDuel(2, 500, -1)};
  player->update(turn, state);
  // The clock stands at 1100, 1300, 2600 and 2900 ms in turn. The page is over as soon as the
  // opening wait is, since no ship has to arrive; the end event follows after a further wait,
  // between 2600 and 2900 ms.
  advance(rt::Millis(1100));
  EXPECT_EQ(player->playback()->page(), 0);
  advance(rt::Millis(200));
  EXPECT_EQ(player->playback()->page(), 1);
  advance(rt::Millis(1300));
  EXPECT_EQ(ends, 0);
  advance(rt::Millis(300));
  EXPECT_EQ(ends, 1);
}

TEST_F(UnionBattlePlayback, AShipDrainsOneHitEveryTwelfthFrameFadesAndEndsShortMovesAtOnce) {
  const auto lane = rt::make<Sprite>();
  const auto ship = rt::make<UnionBattleShipPlayer>(3, "阿洛", 0, "黑帆", 12, 1);
  lane->addChild(ship);
  ship->setPosition(100, 100);
  ship->setCurrHP(1);
  EXPECT_DOUBLE_EQ(ship->hpIndex(), hpFrameIndex(1, 0));
  std::vector<int> drainedAt;
  int frame = 0;
  // The callback reads frame by reference, so drainedAt holds the frame on which the effect ended.
  // The loop runs on to 40 to catch a second call.
  ship->playBloodEffect(0.5, 2, {this, [&](const rt::Ref<UnionBattleShipPlayer>& who) {
                                   EXPECT_EQ(who, ship);
                                   drainedAt.push_back(frame);
                                 }});
  std::vector<double> bar;
  for (frame = 1; frame <= 40; ++frame) {
    frames(1);
    bar.push_back(ship->hpIndex());
  }
  // Two hits of a quarter each, on frames 12 and 24; the end on frame 36, once.
  EXPECT_DOUBLE_EQ(bar[10], 0);
  // bar[i] belongs to frame i + 1. Each hit takes 0.5 / 2 = 0.25 of the HP, a step of 12.75 on the
  // bar, so bar[11] and bar[23] are the first to show one.
  EXPECT_DOUBLE_EQ(bar[11], 12.75);
  EXPECT_DOUBLE_EQ(bar[22], 12.75);
  EXPECT_DOUBLE_EQ(bar[23], 25.5);
  EXPECT_EQ(drainedAt, (std::vector<int>{36}));

  int arrived = 0;
  ship->moveTo(101, 100, {this, [&] { ++arrived; }});
  EXPECT_EQ(arrived, 1);  // shorter than 1.25 pixels
  EXPECT_FALSE(ship->moving());
  ship->moveTo(300, 100, {this, [&] { ++arrived; }});
  EXPECT_TRUE(ship->moving());
  // A ship takes 0.8 ms a pixel, so 200 pixels need 160 ms and 40 are to spare.
  advance(rt::Millis(200 * 0.8 + 40));
  EXPECT_EQ(ship->x(), 300);
  EXPECT_EQ(arrived, 2);

  int effects = 0;
  ship->playEffect("shipDead", {this, [&] { ++effects; }});
  EXPECT_EQ(effects, 1);  // no art yet: it ends at once

  ship->playDie();
  // The fade takes twenty frames: half is gone after ten.
  frames(10);
  EXPECT_NEAR(ship->alpha(), 0.5, 1e-9);
  frames(10);
  EXPECT_NEAR(ship->alpha(), 0, 1e-9);
  EXPECT_EQ(ship->parent(), lane);  // it stays until the lane is emptied
  ship->release();
  frames(5);
}

TEST_F(UnionBattlePlayback, AShipSailsToTheCentreTakesItsHitsAndSailsBack) {
  const auto turn = rt::make<UnionBattleResultMessegeVo>();
  turn->fightList = {battleDuel(1, 500)};
  player->update(turn, state);
  const auto lane = player->playback()->lanes()[0];
  const auto own = lane->leftFighter(), enemy = lane->rightFighter();
  // After the opening wait the ships sail 250 pixels in 200 ms, not the full 300, for they stop 50
  // short of the centre at 400, one on each side.
  advance(rt::Millis(1201 + 300 * 0.8 + 50));
  EXPECT_EQ(own->x(), 350);
  EXPECT_EQ(enemy->x(), 450);
  // Two hits on frames 12 and 24 and the end on 36, with two frames over. Own HP is then 500 of
  // 1000; the enemy, at 0, is fading.
  frames(12 * 3 + 2);
  EXPECT_DOUBLE_EQ(own->hpIndex(), hpFrameIndex(0.5, 0));
  EXPECT_LT(enemy->alpha(), 1);
  // The way back is 250 pixels again, 200 ms, after which the single page is done.
  advance(rt::Millis(400));
  EXPECT_EQ(own->x(), 100);
  EXPECT_EQ(player->playback()->page(), 1);
}

}  // namespace
}  // namespace kesra::test
