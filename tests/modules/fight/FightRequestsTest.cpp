/*
 * Follows a fight from the notification that starts it to the request sent, the record received
 * and the files it needs. startOf turns a notification into a FightStart through startRoutes, and
 * requestOf passes that to the sender with the matching name and picks up the message it emits.
 * push hands a literal record to the proxy, which keeps state for one fight: its start and its
 * game data. The remaining tests cover the right to skip and the resource registry.
 */
#include "data/model/MainType.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/fight/RecordTest.h"
#include "modules/fight/controller/StartRoutes.h"
#include "modules/fight/model/FightMsgAndDataProxy.h"
#include "modules/fight/model/FightNote.h"
#include "modules/fight/model/FightRequests.h"
#include "modules/fight/model/FightResources.h"
#include "modules/fight/model/IslandWarSide.h"
#include "res/animation/GameResXMLManager.h"
#include "runtime/codec/Digest.h"
#include "ui/overlay/TextBoxWnd2.h"

namespace kesra::test {
namespace {

using namespace fight;

class FightRequestsTest : public RecordTest {
 protected:
  FightRequestsTest() {
    // Stages 40 and 41 differ in their chapter's type, 1 and 2, and that decides which
    // notification ends the fight.
    putGrid("SceneSystem_ChapterInfo", {"Stage_ID", "Monster_Flag", "Chapter_ID"}, {{40, 7, 1}, {41, 7, 2}}, 2);
    putGrid("SceneSystem_ChapterMap", {"Chapter_ID", "ChapterType"}, {{1, 1}, {2, 2}});
    overhear(SwapNoteStr::SWAP_SEND_COMMAND);
  }

  // The route found is used at once without a test for the end, so the notification must be one
  // that startRoutes lists.
  static rt::Ref<FightStart> startOf(std::string_view notification, const rt::Value& body = {}) {
    return std::ranges::find(startRoutes(), notification, &StartRoute::notification)->makeStart(body);
  }

  /// Empty when no request goes out.
  rt::Ref<MessageVO> requestOf(const FightStart& start) {
    // Cleared first, or a start that sends nothing would return the request of the case before.
    notes.clear();
    std::ranges::find(FightRequest::senders(), start.msg, &FightRequest::Sender::name)->send(start);
    return notes.empty() ? nullptr : notes.back().body.cast<MessageVO>();
  }

  // Calls the proxy's handler directly, so the proxy needs no registration to receive a record.
  void push(const LiteralRecord& record) {
    const auto message = rt::make<MessageVO>(30033);
    message->contentData = record.body();
    proxy->onRecieve_G2DB2F2CGameResultMessage(message);
  }

  rt::Ref<FightMsgAndDataProxy> proxy = rt::make<FightMsgAndDataProxy>();
};

TEST_F(FightRequestsTest, EachStartHasItsRequestAndItsWayBack) {
  using Map = rt::ValueMap;
  // Wider than 32 bits on purpose: the low word is 5 and the high word 3, sent in that order. A
  // double holds it exactly.
  constexpr double kLongID = 0x3'0000'0005;
  const struct {
    const char* start;
    rt::Value body;
    int request;
    WordList words;
    const char* release;
  } cases[] = {
      {"start_fight_pve", Map{{"stageID", 40}, {"monsterFlag", 7}}, 10000, {0, 77, 40, 7}, "return_fight_pve_over"},
      {"start_fight_pve", Map{{"stageID", 41}, {"monsterFlag", 7}}, 10000, {0, 77, 41, 7}, "PassingThroughFightEnd"},
      {"start_fight_pvp", 12, 10171, {0, 77, 12}, "return_fight_pvp_over"},
      {"start_fight_BOSS", {}, 10188, {0, 77}, "return_fight_BOSS_over"},
      {"start_fight_Islands", 0, 10237, {0, 77, 2, 0}, "return_fight_Islands_over"},
      {"start_fight_Islands", 88, 10237, {0, 77, 1, 88}, "return_fight_Islands_over"},
      {"start_fight_ShipBoss", {}, 10266, {0, 0}, "return_fight_ShipBoss_over"},
      {"start_fight_robh", Map{{"type", 3}, {"ontherId", 88}}, 10247, {0, 77, 3, 88}, "return_fight_robh_over"},
      {"UnionBattleStart", kLongID, 10277, {0, 5, 3}, "onUnionBattleEnd"},
      {"crossServerWarStart", rt::ValueList{kLongID, "onCrossServerWar"}, 10354, {0, 5, 3}, "onCrossServerWar"},
      {"PassingThroughReplayFightStart", Map{{"fightID", kLongID}}, 10277, {0, 5, 3}, "PassingThroughFightEnd"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.start);
    const auto start = startOf(row.start, row.body);
    const auto request = requestOf(*start);
    EXPECT_EQ(request->messageID, row.request);
    // Comparing raw bytes also catches extra words at the end. For the islands, 0 is sent as kind
    // 2 with 0, and 88 as kind 1 with that id.
    EXPECT_EQ(request->contentData.bytes(), wordStream(row.words).bytes());
    EXPECT_EQ(start->releaseMsg, row.release);
  }
  // A start with -100 sends no request at all.
  EXPECT_FALSE(requestOf(*startOf("start_fight_Islands", -100)));
}

TEST_F(FightRequestsTest, TheSiegeSignIsTheDigestOfSaltAndSecretInTwoParts) {
  role()->siegeMD5 = 4100;
  const auto request = requestOf(*startOf("start_fight_Siege", rt::ValueMap{{"round", 3}, {"monsterID", 9}}));
  std::string first, second;
  int round = 0, salt = 0, monster = 0;
  // The salt is not known beforehand, so it is read out of the request along with both parts of
  // the digest. The first 8 bytes are the two head words.
  wire::read(wire::body(request), wire::skip<8>, wire::sizedText(first), round, salt, wire::sizedText(second), monster);
  // Secret and salt are added as numbers and the sum is hashed as decimal text: a salt of 5 would
  // give the digest of 4105. Joining the parts before comparing leaves open where the digest is
  // split.
  EXPECT_EQ(first + second, rt::md5(std::to_string(4100 + salt)));
  EXPECT_EQ(std::pair(round, monster), std::pair(3, 9));
}

TEST_F(FightRequestsTest, SkippingIsAVipRightExceptInWarReplays) {
  // The rows stop at VIP 1, yet level 9 below still has the rights of that last row.
  putGrid("VipSystem_VipConfig", {"Vip_Lv", "Pvp_Fight_Skip", "Instance_Fight_Skip"}, {{0, 0, 0}, {1, 1, 1}});
  const auto stage = startOf("start_fight_pve", rt::ValueMap{{"stageID", 40}});
  EXPECT_FALSE(maySkip(*startOf("start_fight_pvp"), 0));
  EXPECT_TRUE(maySkip(*startOf("ForcesWarStart"), 0));
  role()->VIPlevel = 9;
  EXPECT_TRUE(maySkip(*startOf("start_fight_pvp"), 0));
  EXPECT_TRUE(maySkip(*stage, kInstanceStage));
  EXPECT_FALSE(maySkip(*stage, kStoryStage));
  // A union battle cannot be skipped even at VIP 9, while ForcesWarStart above needs no VIP level.
  EXPECT_FALSE(maySkip(*startOf("UnionBattleStart"), 0));
}

TEST_F(FightRequestsTest, TheFirstRecordIsTheFightsAndEveryOneIsPassedOn) {
  overhear(FightNote::RECORD_RECEIVED);
  proxy->m_StartMsg = startOf("start_fight_pvp");
  push({.result = 1});
  push({.result = 2});
  ASSERT_EQ(notes.size(), 2u);
  // Both records were announced, but the proxy keeps the first; a later one must not replace the
  // fight being shown.
  EXPECT_EQ(proxy->m_GameData.m_MsgGameData, notes[0].body.as<MsgGameData>());
  EXPECT_EQ(proxy->m_GameData.m_MsgGameData->m_DefenderStartData->m_ReinforceFighterID, 9);
}

TEST_F(FightRequestsTest, AnIslandDefenderIsShownOnlyTheFightThatFelledIt) {
  // Stands in for the module that would answer this notification, so that a start made by the
  // proxy can be seen in m_StartMsg.
  rt::facade().observe(MainType::START_FIGHT_ISLANDS, {this, [this](const rt::Notification& note) {
                                                         proxy->m_StartMsg = startOf(note.name, note.body);
                                                       }});
  // Makes the player the other side of the record, the defender.
  role()->roleID = LiteralRecord::kOtherID;
  islandWarSide().isAttack = true;
  push({.mode = 6, .bFight = 0});
  // This fight did not fell the defender, so it gives a line of text and no start; m_StartMsg is
  // still empty afterwards.
  push({.mode = 6,
        .attackers = LiteralRecord::team(5, '<', {0}, joined({{1}, LiteralRecord::fighter(1, 1001, 1)})),
        .finalHP = {2, 11, 0, 12, 25}});
  EXPECT_FALSE(proxy->m_StartMsg);
  frames(2);
  // The attacker's name is a single < and has to arrive as &lt;, or the text window would take it
  // for the start of a tag.
  EXPECT_THAT(TextBoxWnd2::instance()->lines(),
              testing::Contains(testing::ContainsRegex("#00FF00[^>]*>&lt;<.*>对你造成<.*>175<.*>伤害<")));

  push({.mode = 6});
  const auto record = proxy->m_GameData.m_MsgGameData;
  // The defender's data is put on the left, so the player sees their own side there.
  EXPECT_EQ(record->m_LeftStartData, record->m_DefenderStartData);
  EXPECT_LT(proxy->m_StartMsg->roleId, 0);
}

TEST_F(FightRequestsTest, TheRegistryKnowsWhatTheTablesName) {
  // Empty sheets are enough for these two tables, as none of the keys checked below depends on
  // their rows.
  for (const char* sheet : {"MonsterSystem_Partner_Skin", "PirateShipSystem_PirateShipImage"}) putSheet(sheet, {}, {});
  putGrid("SceneSystem_AnimationResources", {"id", "Animation_Resources"}, {{9, "images/clear"}});
  registerResource();
  const std::pair<const char*, const char*> cases[] = {
      {"p2", "|images/fight/p2.png"},
      {"cut", "animation/effect/cut.xml|animation/effect/cut.png"},
      {"fumes", "animation/effect/fumes.xml|animation/effect/fumes.png"},
      {"buffer_6_icon", "|images/fight/buff/flame.png"},
      {"buffer_3_icon", ""},
      {"clearance", "images/clear.xml|images/clear.png"},
      {"boxAnim", ""},
  };
  for (const auto& [key, files] : cases) {
    const auto entry = GameResXMLManager::instance()->getResourceByKey(key);
    // An entry is written as its xml and its picture with a bar between, so one with a picture
    // alone starts with the bar. An unknown key gives an empty text without a bar, which keeps the
    // two apart.
    EXPECT_EQ(entry ? entry->xml + "|" + entry->bmp : "", files) << key;
  }
}

}  // namespace
}  // namespace kesra::test
