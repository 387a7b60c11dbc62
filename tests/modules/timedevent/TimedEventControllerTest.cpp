/*
 * Feeds server messages and panel actions to the timed event controller and checks the requests
 * and notifications that come out, then checks the texts, prices and digit rows of the event
 * windows. In the controller tests a message enters as a notification under its id and a player's
 * action through the panel's dispatch; what is sent ends up in notes, which requests() and count()
 * read. State carries over from one call to the next, so the order of calls within a test matters.
 * The text tests call their helpers directly and need only small tables.
 */
#include "data/model/MainType.h"
#include "data/model/ModelTest.h"
#include "engine/display/StateImage.h"
#include "mdata/MessageVO.h"
#include "mdata/SwapNoteStr.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/model/IslandWarSide.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/timedevent/model/EventAnnouncements.h"
#include "modules/timedevent/view/ActivityEvent.h"
#include "modules/timedevent/view/ActivityMediator.h"
#include "modules/timedevent/view/ActivityPanel.h"
#include "modules/timedevent/view/EventWindowHelpers.h"
#include "modules/timedevent/view/IslandWin.h"
#include "modules/timedevent/view/PromptHelp.h"
#include "runtime/text/TextBox.h"
#include "ui/utils/ConstString.h"

namespace kesra::test {
namespace {

using namespace timedevent;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The controller with its panel, none of whose windows is built; what it sends is overheard.
class TimedEventControllerTest : public ModelTest {
 protected:
  TimedEventControllerTest() {
    // The panel is a member initialiser, so it exists by the time the mediator takes it.
    rt::facade().registerMediator(rt::make<ActivityMediator>(panel));
    overhear(SwapNoteStr::SWAP_SEND_COMMAND);
    overhear(ConstString::ANALYSIS_XML);
    overhear(MainType::HIDE);
  }

  void receive(int id, DataStream body) {
    auto message = rt::make<MessageVO>(id);
    message->contentData = std::move(body);
    // The controller is reached by notification, as for a message from the server, and not by a
    // direct call.
    rt::sendNotification(SwapNoteStr::forMessage(id), message);
  }

  /// Each request sent, as its id and the length of its body.
  std::vector<std::pair<int, std::uint32_t>> requests() const {
    std::vector<std::pair<int, std::uint32_t>> sent;
    for (const auto& note : notes) {
      if (note.name != SwapNoteStr::SWAP_SEND_COMMAND) continue;
      const auto message = note.body.cast<MessageVO>();
      // The length is enough to tell the request forms apart: 4 bytes for each 32-bit word, so 8
      // means two words.
      sent.emplace_back(message->messageID, message->contentData.length());
    }
    return sent;
  }

  std::size_t count(std::string_view name) const {
    return static_cast<std::size_t>(std::ranges::count(notes, name, &rt::Notification::name));
  }

  const rt::Ref<ActivityPanel> panel = rt::make<ActivityPanel>();
};

DataStream words(std::initializer_list<std::int64_t> values, double longValue = -1) {
  DataStream stream;
  for (const auto value : values) stream.writeInt(value);
  if (longValue >= 0) wire::write(stream, wire::i64(longValue));
  // Writing leaves the position at the end; without the rewind a reader would find nothing.
  stream.setPosition(0);
  return stream;
}

TEST_F(TimedEventControllerTest, RequestsHaveTheirThreeForms) {
  rt::sendNotification(MainType::SHOW, 1, MainType::ACTIVITY);
  receive(20178, words({7001, 1, 9101}));
  panel->dispatch(ActivityEvent(Action::kAttackBoost));
  panel->dispatch(ActivityEvent(Action::kRefresh, Action::kSiegeRanking));
  panel->dispatch(ActivityEvent(Action::kJoinOrLeave, Action::kQuit));
  panel->dispatch(ActivityEvent(Action::kIslandRankings));
  // Six calls give seven requests, so one call can send more than one. The bodies are one, two or
  // three words long, which are the three forms.
  EXPECT_THAT(requests(),
              ElementsAre(std::pair{10178, 8u}, std::pair{10180, 4u}, std::pair{10183, 12u}, std::pair{10200, 4u},
                          std::pair{10235, 12u}, std::pair{10239, 8u}, std::pair{10238, 4u}));
  EXPECT_EQ(count(MainType::HIDE), 1u) << "the mission tracker closes";
}

TEST_F(TimedEventControllerTest, AStateThatComesAfterLeavingOpensNothing) {
  // Builds a new body for each use, because receive() takes the stream over and reading moves its
  // position. The 1 after the activity id marks the boss as open, with 60 seconds to run, 50 of
  // 100 HP left and an empty ranking.
  const auto open = [] {
    DataStream state;
    wire::write(state, 7001, 1, wire::i64(60'000.0), 1, 1203, 30, 100, 50, 1, 0u);
    state.setPosition(0);
    return state;
  };
  // Sent before the SHOW below on purpose: an open state alone must not bring up the window.
  receive(20180, open());
  EXPECT_EQ(count(ConstString::ANALYSIS_XML), 0u) << "nobody asked for the world boss";

  rt::sendNotification(MainType::SHOW, 1, MainType::ACTIVITY);
  receive(20180, open());
  receive(20180, open());
  EXPECT_EQ(count(ConstString::ANALYSIS_XML), 1u) << "the second waits for the layout";

  // There is no town to go home to here.
  expectFault("SceneSystem_SceneConfig");
  expectFault("SceneConfigVO");
  panel->dispatch(ActivityEvent(Action::kLeave, kWorldBoss));
  // Drops the layout request counted above, so that the 0 below speaks for the late state alone.
  notes.clear();
  receive(20180, open());
  EXPECT_EQ(count(ConstString::ANALYSIS_XML), 0u);
}

TEST_F(TimedEventControllerTest, TheIslandEntryPicksTheSideAndTheRepliesAreRelayed) {
  overhear(TimedEventNote::ISLAND_STATE);
  receive(20233, words({7001, 100001, 3}));
  EXPECT_TRUE(requests().empty()) << "result 3 does nothing";
  // Result 2 makes the player a defender and result 1 an attacker. Sending 1 last shows that a
  // later reply overwrites the side.
  receive(20233, words({7001, 100001, 2}));
  EXPECT_FALSE(fight::islandWarSide().isAttack);
  receive(20233, words({7001, 100001, 1}));
  EXPECT_TRUE(fight::islandWarSide().isAttack);

  // Open, but never asked for: the times are kept, nothing is built, and the menu still hears of it.
  DataStream state;
  wire::write(state, 7001, 100001, 1, wire::i64(3'600'000.0), 0, 2);
  state.setPosition(0);
  receive(20240, std::move(state));
  EXPECT_EQ(count(ConstString::ANALYSIS_XML), 0u);
  // Has to be an ASSERT: the next line dereferences the search result and would read past the end
  // if nothing had been relayed.
  ASSERT_EQ(count(TimedEventNote::ISLAND_STATE), 1u);
  const auto relayed = std::ranges::find(notes, TimedEventNote::ISLAND_STATE, &rt::Notification::name)->body;
  EXPECT_EQ(rt::toInt(relayed["open"]), 1);
  EXPECT_EQ(rt::toNumber(relayed["downTime"]), 3'600'000);
}

TEST_F(TimedEventControllerTest, GuildBossStatesAlwaysAskTheGuildsState) {
  // The 0 says that there is no boss, and still the guild's state is asked for.
  receive(20260, words({7001, 100001, 0}));
  receive(20258, words({7001, 100001, 1, 42, 9102}));
  EXPECT_THAT(requests(), ElementsAre(std::pair{10261, 8u}, std::pair{10260, 8u}));
  EXPECT_EQ(count(MainType::HIDE), 1u) << "the guild window closes";
}

TEST_F(TimedEventControllerTest, EveryFightRecordFeedsTheLineUp) {
  putGrid("MonsterSystem_UpgradeExp", {"Level", "Exp"}, {{3, 0}, {4, 100000}});
  role()->level = 4;
  const auto mate = recruit(kMira, kMiraTemplate, 1);
  auto record = rt::make<fight::MsgGameData>();
  record->m_RewardExp = 100.7;
  record->m_StageRewardExp = 50;
  const double before = mate->experience;
  rt::sendNotification(fight::FightNote::RECORD_RECEIVED, record);
  const double gained = mate->experience - before;
  // The record carries 100.7 + 50 = 150.7, which is cut to 150. Giving 150 once more must add the
  // same amount again, so the test needs no knowledge of what share of it a companion gets.
  CompanionData::changeGeneralExp(150);
  EXPECT_EQ(mate->experience - before, 2 * gained) << "the whole of both, cut to a whole number";
  EXPECT_EQ(count(MainType::HIDE), 1u);
}

TEST_F(TimedEventControllerTest, SiegeFightsAskTheirFollowUpsInOrder) {
  auto won = rt::make<fight::MsgGameData>();
  won->m_GameResult = 1;
  rt::sendNotification(MainType::RETURN_FIGHT_SIEGE_OVER, won);
  auto lost = rt::make<fight::MsgGameData>();
  lost->m_GameResult = 2;
  rt::sendNotification(MainType::RETURN_FIGHT_SIEGE_OVER, lost);
  // The win asks 10205 and 10199; the defeat asks the same two and then 10200 as well, the request
  // a refresh of the siege ranking sends.
  EXPECT_THAT(requests(), ElementsAre(std::pair{10205, 8u}, std::pair{10199, 8u}, std::pair{10205, 8u},
                                      std::pair{10199, 8u}, std::pair{10200, 4u}));
}

class TimedEventTextsTest : public ModelTest {
 protected:
  TimedEventTextsTest() {
    // Only faction 1 has a name here, so a player of faction 0 is printed without a prefix.
    putGrid("CharacterSystem_InfluenceConfig", {"Influence_ID", "Influence_Name"}, {{1, "[东]"}});
  }
};

rt::Ref<BaseCharacter> ranked(std::string name, int quality, int faction, int damage) {
  auto player = rt::make<BaseCharacter>();
  player->roleName = std::move(name);
  player->quality = quality;
  player->forces = faction;
  player->killHp = damage;
  return player;
}

TEST_F(TimedEventTextsTest, TheWorldBossEndNamesItsTopThreeWithShares) {
  Msg30231 push;
  push.bossHp = 10000;
  // Two players fill two of the three places. 1234 of 10000 HP is 12.34% and 10 is 0.10%. The
  // second name holds markup and must come out escaped, or it would change the line's format.
  push.paihangArr = {ranked("海风", 1, 1, 1234), ranked("<i>b</i>", 2, 0, 10)};
  EXPECT_EQ(EventAnnouncements::worldBossTopThree(push),
            "<font color='#ff9900'>【活动】本次战斗伤害输出前3名：<br></br>第一名：[东]<font color='#ff00'>海风 "
            "</font>伤害12.34%。获得<br></br>第二名：<font color='#3399ff'>&lt;i&gt;b&lt;/i&gt; </font>伤害0.10%。获得"
            "</font>");
  push.paihangArr.clear();
  EXPECT_EQ(EventAnnouncements::worldBossTopThree(push), "") << "no ranking, no line";
}

TEST_F(TimedEventTextsTest, KillStreaksHaveTheirBands) {
  struct Case {
    int type, count;
    std::string_view part;
  };
  // The numbers sit at the edges of the bands: type 1 still speaks at 200 and is silent at 201,
  // while type 2 speaks at 201 and is silent at 9.
  for (const Case& c : {Case{1, 10, "取得10连胜"}, Case{1, 200, "200连胜！登入"}, Case{1, 201, ""},
                        Case{2, 201, "精彩！"}, Case{2, 9, ""}, Case{2, 30, "的主宰比赛"}}) {
    Msg30247 push;
    push.type = c.type;
    push.winnerNum = c.count;
    push.winnerName = "W&";
    push.loserName = "L";
    const std::string text = EventAnnouncements::killStreak(push);
    // Silence needs its own check, since an empty substring is found in any text.
    if (c.part.empty()) {
      EXPECT_EQ(text, "") << c.type << " " << c.count;
    } else {
      EXPECT_THAT(text, HasSubstr(std::string(c.part))) << c.type << " " << c.count;
      EXPECT_THAT(text, HasSubstr("W&amp;"));
    }
  }
}

TEST_F(TimedEventTextsTest, TheEncounterRankingEscapesItsGuilds) {
  Msg30242 push;
  // Unlike the world boss line, this one is written even when no guild is ranked.
  EXPECT_EQ(EventAnnouncements::encounterTopTen(push),
            "<font color='#ff9900'>【活动】遭遇战排名前10名：<br></br><br></br>获得了参与夺岛战的资格</font>");
  push.guildRank = {"<潮>"};
  EXPECT_THAT(EventAnnouncements::encounterTopTen(push), HasSubstr("<br></br>第1名：&lt;潮&gt;<br></br>"));
}

TEST_F(TimedEventTextsTest, SharesAndBarsMultiplyBeforeDividing) {
  // The frame counts the HP lost, from 0 for a full bar up to 99. Dividing first would give 0.29 *
  // 100 = 28.999..., cut to 28, and so frame 72 instead of 71.
  EXPECT_EQ(RankHelp::hpFrame(29, 100), 71);
  EXPECT_EQ(RankHelp::hpFrame(100000, 100000), 0);
  EXPECT_EQ(RankHelp::hpFrame(500, 100000), 99) << "half a percent left";
  EXPECT_EQ(RankHelp::hpFrame(0, 0), 99) << "a boss without HP";
  EXPECT_EQ(RankHelp::percentOf(1234, 10000), "12.34");
  EXPECT_EQ(RankHelp::percentOf(5, 0), "0.00");
}

TEST_F(TimedEventTextsTest, FactionScoresAreCentredOnTheFourthDigit) {
  const auto row = [] {
    ForceHelp::DigitRow digits;
    for (int i = 0; i < 8; ++i) digits.push_back(rt::make<StateImage>(TextureList{}));
    return digits;
  };
  const ForceHelp::DigitRow first = row(), second = row(), third = row();
  std::vector<double> x;
  // Digits run from right to left: index 0 is the units, and each further one lies 16 to the left,
  // so x[3] is 252.
  for (int i = 0; i < 8; ++i) x.push_back(300 - 16 * i);
  // Drawn from the last entry to the first: the first of a faction that comes twice stays.
  ForceHelp::updateForceData(first, second, third, {{1, 7}, {2, 12}, {1, 99}, {4, 5}}, x, x, x);
  EXPECT_EQ(first[0]->x(), x[3] - 5) << "one digit";
  EXPECT_EQ(second[0]->x(), x[3] + 8 - 5) << "the units";
  EXPECT_EQ(second[1]->x(), x[3] - 8 - 5);
  EXPECT_TRUE(second[1]->visible());
  // The 0 is a marker: if the second entry, faction 1 with 3, were drawn, the digit would move
  // back to 247.
  first[0]->setX(0);
  ForceHelp::updateForceData(first, second, third, {{0, 7}, {1, 3}}, x, x, x);
  EXPECT_EQ(first[0]->x(), 0) << "a first entry without a faction draws nothing";
}

TEST_F(TimedEventTextsTest, RevivalsArePricedByTheMinuteAndTheTier) {
  putGrid("BossSystem_RebornCost", {"ID", "MinTime", "MaxTime", "Cost_Count"}, {{1, 1, 2, 2}, {2, 3, 99, 5}});
  putGrid("SiegeSystem_SiegeConfig", {"ID", "Cost_Count"}, {{1, 4}});
  // Started minutes are paid in full: 90,001 ms makes 2 minutes, at 2 each. The last argument
  // counts the revivals already made, so 0 looks up the tier of the first.
  EXPECT_EQ(PromptHelp::priceOf(PromptHelp::kWorldBossRevive, 90'001, 0), 4) << "two minutes of the first tier";
  EXPECT_EQ(PromptHelp::priceOf(PromptHelp::kWorldBossRevive, 60'000, 2), 5) << "the third revival";
  // The hundredth revival lies beyond the last tier, which ends at 99; -1 tells that apart from a
  // price.
  EXPECT_EQ(PromptHelp::priceOf(PromptHelp::kWorldBossRevive, 60'000, 99), -1) << "no tier";
  // The siege has a single price of 4 a minute, here for exactly two minutes.
  EXPECT_EQ(PromptHelp::priceOf(PromptHelp::kSiegeRevive, 120'000, 0), 8);
}

TEST_F(TimedEventTextsTest, ARankingThatShrinksKeepsItsNumbers) {
  IslandRankPanel panel;
  // Five visible lines for seven entries leave 7 - 5 = 2 as the furthest offset, so the third
  // scroll below has no effect.
  for (int i = 0; i < 5; ++i) {
    panel.ranks.push_back(rt::make<rt::TextBox>());
    panel.names.push_back(rt::make<rt::TextBox>());
    panel.points.push_back(rt::make<rt::TextBox>());
    panel.icons.push_back(rt::make<StateImage>(TextureList{}));
  }
  std::vector<IslandRoleRank> seven(7);
  for (int i = 0; i < 7; ++i) seven[static_cast<std::size_t>(i)] = {.roleID = i + 1, .guildName = "g"};
  panel.update(seven, 3);
  panel.scroll(1);
  panel.scroll(1);
  panel.scroll(1);
  EXPECT_EQ(panel.offset, 2) << "entries 3 to 7";
  EXPECT_THAT(panel.ranks[0]->text(), HasSubstr("3"));
  // Four entries fit into five lines. The old offset of 2 would hide the first two, so it falls
  // back to 0 and the numbers start at 1 again.
  panel.update({seven.begin(), seven.begin() + 4}, 3);
  EXPECT_EQ(panel.offset, 0);
  EXPECT_THAT(panel.ranks[0]->text(), HasSubstr("1"));
}

}  // namespace
}  // namespace kesra::test
