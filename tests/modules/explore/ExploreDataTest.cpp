/*
 * Checks the treasure hunt's data, its replies and the mediator that joins them. ExploreData keeps
 * its teams and counters in static state, so tests set what they need through setEtiList and the
 * other setters before asking. The message tests parse literal words without a mediator.
 * ExploreMediatorTest adds one, sends replies as notifications and looks at both the changed state
 * and the requests that go out.
 */
#include "data/model/ModelTest.h"
#include "data/model/connect/HeartMessageVO.h"
#include "engine/display/Sprite.h"
#include "mdata/MessageVO.h"
#include "mdata/SwapNoteStr.h"
#include "modules/explore/model/ExploreData.h"
#include "modules/explore/view/ExploreMediator.h"
#include "modules/explore/view/ExplorePanel.h"
#include "ui/utils/ConstString.h"

namespace kesra::test {
namespace {

using explore::ExploreData;
using explore::ExploreTeamInfo;
using testing::ElementsAre;
using testing::IsEmpty;

// Template ids, as the buff table names them. Team slots hold the partners' own ids instead, 11 to
// 13, so matching a buff has to go through the partner record.
constexpr int kLeaderTemplate = 101, kCookTemplate = 201, kGunnerTemplate = 202;

class ExploreDataTest : public ModelTest {
 protected:
  ExploreDataTest() {
    recruitOf(11, kLeaderTemplate, 4);
    recruitOf(12, kCookTemplate, 2);
    recruitOf(13, kGunnerTemplate, 3);
    // A condition is a template and its least quality, with several parted by semicolons; an empty
    // one is met by any team. Row 3 needs 201 and 202 at quality 2 or more, which partners 12 and
    // 13 have, while row 5 asks for 201 at 3 and partner 12 has 2.
    putGrid("PirateHunt_GroupBuffTemp", {"ID", "PirateLeader", "Partners", "BuffID", "PirateCount"},
            {{1, "101,3", "", 1, 1},
             {2, "101,5", "", 2, 1},
             {3, "", "201,2;202,2", 3, 2},
             {4, "", "", 4, 3},
             {5, "", "201,3", 5, 1}});
    putGrid("VipSystem_VipConfig", {"Vip_Lv", "HuntChanceBuy_Max", "GroupTotalCount"}, {{0, 5, 1}});
    putGrid("PirateHunt_PirateHuntConfig", {"ID", "PirateHuntBuy", "HuntChanceRenewInterval"}, {{1, 2, 7'200'000}});
    // The last row is for CostSystem 9. Its range of 1 to 99 covers the purchases tested here, so
    // a lookup that ignored the system could take its price of 99.
    putGrid("CostConfig_CostConfig", {"ID", "CostSystem", "MinTime", "MaxTime", "Cash_Type", "Price"},
            {{1, 13, 1, 2, 2, 10}, {2, 13, 3, 10, 2, 20}, {3, 9, 1, 99, 1, 99}});
  }

  static void recruitOf(int id, int templateID, int quality) { recruit(id, templateID)->quality = quality; }

  static rt::Ref<ExploreTeamInfo> team(int teamID, std::vector<std::int32_t> slots, int mapID = 0) {
    auto made = rt::make<ExploreTeamInfo>();
    made->teamID = teamID;
    // The size must be read before the next line moves the vector away.
    made->slotCount = static_cast<int>(slots.size());
    made->slotList = std::move(slots);
    made->exploreMapID = mapID;
    return made;
  }
};

// The first slot is the leader's and the rest are the others'. A partner counts for one side or
// the other: in the last case the cook is in front, and the pair in row 3 is no longer complete.
TEST_F(ExploreDataTest, BuffsAreEarnedByTheLeaderAndTheOthersApart) {
  struct Case {
    std::vector<std::int32_t> slots;
    std::vector<int> buffs;
  };
  const Case kCases[] = {
      {{11, 0, 0, -1, -1}, {1, 4}},   // quality 4 meets 3, not 5
      {{0, 11, 0, -1, -1}, {4}},      // the same partner outside the leader's slot meets no leader condition
      {{0, 12, 13, -1, -1}, {3, 4}},  // both partners of the pair
      {{0, 12, 0, -1, -1}, {4}},      // one of the pair alone
      {{0, 0, 0, -1, -1}, {4}},       // the row of no conditions, even for an empty team
      {{12, 13, 0, 0, 0}, {4}},       // the cook leads, so the others lack him
  };
  for (const auto& [slots, buffs] : kCases) {
    // Replaces the whole list, so the team of the case before cannot add its buffs.
    ExploreData::setEtiList({team(1, slots)});
    EXPECT_EQ(ExploreData::checkBuff(1), buffs) << testing::PrintToString(slots);
  }
  EXPECT_THAT(ExploreData::checkBuff(9), IsEmpty()) << "no such team";
}

TEST_F(ExploreDataTest, PurchaseTextsFollowThePurchasesLeftAndTheirPrices) {
  // With 2 of 5 bought, 3 are left. The next purchase is the third, which falls in the row for 3
  // to 10 and costs 20 gold; a lookup by the 2 already bought would give 10.
  ExploreData::setExploreHasBuy(2);
  EXPECT_EQ(ExploreData::getBuyTimeStr(),
            "<font color='#FFF799'>今日可购买<font color='#ff6e02'>3</font>次,花费<font color='#ff6e02'>20金币</font>"
            "购买<font color='#ff6e02'>2</font>点探宝次数.</font>");
  // Both the limit itself and a count beyond it give the used-up text, so a negative number left
  // is not shown.
  for (const int bought : {5, 7}) {
    ExploreData::setExploreHasBuy(bought);
    EXPECT_EQ(ExploreData::getBuyTimeStr(), "<font color='#FFF799'>今日购买次数已经用完</font>") << bought;
  }
  // A negative count is stored as 0.
  ExploreData::setExploreHasBuy(-1);
  EXPECT_EQ(ExploreData::exploreHasBuy(), 0);

  // The key joins the team and the slot, as in 1_4. A price of 0 marks a slot that is already
  // owned.
  putGrid("PirateHunt_PirateGroupPriceTemp", {"Key", "Price", "CashType", "PositionID"},
          {{"1_4", 100, 1, 4}, {"1_5", 0, 2, 5}});
  EXPECT_EQ(ExploreData::getBuySlotDesc(1, 4), "<font color='#FFF799'>花费100沙银购买第4个位置</font>");
  EXPECT_EQ(ExploreData::getBuySlotDesc(1, 5), "已拥有,无需购买");
  // The table has 7,200,000 milliseconds, which come back as 2 hours.
  EXPECT_EQ(ExploreData::getHuntChanceRenewInterval(), 2);
}

TEST_F(ExploreDataTest, DurationsAreHoursMinutesAndSecondsUnwrapped) {
  // Parts of a second are dropped, so 59,999 ms is 59 seconds. Hours are not wrapped into days:
  // 432,000,000 ms stays 120:00:00.
  for (const auto& [ms, text] : {std::pair{59'999.0, "00:00:59"},
                                 {3'600'000.0, "01:00:00"},
                                 {0.0, "00:00:00"},
                                 {9'000'000.0, "02:30:00"},
                                 {432'000'000.0, "120:00:00"}}) {
    EXPECT_EQ(ExploreData::timeFormat(ms), text);
  }
}

TEST_F(ExploreDataTest, SlotsAreEditedInPlace) {
  ExploreData::setEtiList({team(1, {11, 12, 0, -1, -1}), team(2, {0, 12, 13, -1, -1}, 3)});
  // Partner 12 sits in both teams and is cleared from both, leaving an empty slot (0) while the
  // locked ones (-1) keep their places.
  ExploreData::removePartnerFromTeam(12);
  EXPECT_THAT(ExploreData::getEtiByTeamID(1)->slotList, ElementsAre(11, 0, 0, -1, -1));
  EXPECT_THAT(ExploreData::getEtiByTeamID(2)->slotList, ElementsAre(0, 0, 13, -1, -1));
  // Slots are counted from 1 here, so slot 4 is index 3 of the list, which is locked.
  ExploreData::removePartnerBySlot(1, 4);
  EXPECT_EQ(ExploreData::getEtiByTeamID(1)->slotList.at(3), -1) << "a locked slot stays locked";
  ExploreData::setPartnerToSlot(1, 9, 5);
  EXPECT_EQ(ExploreData::getEtiByPartnerID(13)->teamID, 2);
  EXPECT_EQ(ExploreData::getEtiByMapID(3).size(), 1u);
}

TEST(ExploreMessagesTest, TheTeamListIsSortedAndReadWhole) {
  // Team 2 is sent first, with two slots, and team 1 second, with five. The slot count has to be
  // followed for the second team to be found, and the result must be in order of teamID.
  const DataStream body = wordStream({0,
                                      7,
                                      0,
                                      2,
                                      /* team 2 */ 7,
                                      2,
                                      2,
                                      0,
                                      -1,
                                      0,
                                      0,
                                      0,
                                      0,
                                      /* team 1 */ 7,
                                      1,
                                      5,
                                      11,
                                      0,
                                      0,
                                      -1,
                                      -1,
                                      3,
                                      500,
                                      0,
                                      1,
                                      4});
  expectReadsExactly(body,
                     [](DataStream& stream) { explore::MSG_DB2F2C_HUNT_TEAMS_INFO_RESULT_20312().parse(stream); });
  explore::MSG_DB2F2C_HUNT_TEAMS_INFO_RESULT_20312 reply;
  DataStream whole(body.bytes());
  reply.parse(whole);
  ASSERT_EQ(reply.teamList.size(), 2u);
  EXPECT_EQ(reply.teamList[0]->teamID, 1);
  EXPECT_THAT(reply.teamList[0]->slotList, ElementsAre(11, 0, 0, -1, -1));
  EXPECT_EQ(reply.teamList[0]->startTime, 500);
  EXPECT_THAT(reply.teamList[0]->buffList, ElementsAre(4));
}

TEST_F(ExploreDataTest, ARewardListCutShortCreditsNothing) {
  // Two silver rewards: 100 with the total 1100, then 50 with 1150.
  const DataStream body = wordStream({0, 7, 1, 0, 0, 0, 0, 2, 1, 100, 1100, 0, 1, 50, 1150, 0});
  // Drops the last word, so the first reward is complete and the second is not. A parse that
  // credited rewards as it went would already have added 100.
  DataStream cut(rt::ByteView(body.bytes()).first(body.length() - 4));
  role()->silver = 1000;
  explore::MSG_DB2F2C_HUNT_REWARD_RESULT_20316 reply;
  EXPECT_THROW(reply.parse(cut), EndOfDataError);
  EXPECT_EQ(role()->silver(), 1000) << "nothing is credited while reading";
  DataStream whole(body.bytes());
  reply.parse(whole);
  // Crediting is a separate step after a full parse: 1000 + 100 + 50 gives 1150, which is also the
  // total in the last reward.
  reply.applyRewards();
  EXPECT_EQ(role()->silver(), 1150);
}

class ExploreMediatorTest : public ExploreDataTest {
 protected:
  ExploreMediatorTest() {
    rt::facade().registerMediator(rt::make<explore::ExploreMediator>(rt::make<explore::ExplorePanel>()));
    overhear(SwapNoteStr::SWAP_SEND_COMMAND);
  }

  // Returns the message after it has been handled, so a test can see where the handlers left its
  // stream.
  rt::Ref<MessageVO> received(int id, const std::vector<std::int64_t>& words) {
    auto message = rt::make<MessageVO>(id);
    message->contentData = wordStream(words);
    rt::sendNotification(SwapNoteStr::forMessage(id), message);
    return message;
  }

  // Casts the body of each note to a message, so it suits tests that overhear nothing besides
  // SWAP_SEND_COMMAND.
  std::vector<int> sentIds() const {
    std::vector<int> ids;
    for (const auto& note : notes) ids.push_back(note.body.cast<MessageVO>()->messageID);
    return ids;
  }
};

TEST_F(ExploreMediatorTest, CountersAreReadFromTheStartAndLeftThere) {
  // The third word is the kind of counter: 5 sets the purchases, where -1 becomes 0, and 4 sets
  // the hunts left.
  const auto purchases = received(HeartMessageVO::kId, {0, 7, 5, -1});
  EXPECT_EQ(ExploreData::exploreHasBuy(), 0);
  // One message can reach several listeners, so a handler that left the position moved would make
  // the next one read from the wrong place.
  EXPECT_EQ(purchases->contentData.position(), 0u);
  received(HeartMessageVO::kId, {0, 7, 4, 6});
  received(HeartMessageVO::kId, {0, 7, 2, 9});
  EXPECT_EQ(ExploreData::exploreTimes(), 6) << "another type changes nothing";
}

TEST_F(ExploreMediatorTest, ARefusedSaveAsksForTheTeamsAgain) {
  ExploreData::setEtiList({team(1, {11, 12, 0, -1, -1})});
  // The fourth word is the result. With 2 the sent layout is not taken over; request 10312 goes
  // out and the local slots stay until an answer comes.
  received(20314, {0, 7, 1, 2, 0, 0});
  EXPECT_THAT(sentIds(), ElementsAre(10312));
  EXPECT_THAT(ExploreData::getEtiByTeamID(1)->slotList, ElementsAre(11, 12, 0, -1, -1));

  // Result 0 is followed by five slots and then a list of one partner taken out, 12. Besides the
  // slots, the partners' teamID must change: 13 joins team 1 and 12 goes back to 0.
  received(20314, {0, 7, 1, 0, 5, 11, 13, 0, -1, -1, 1, 12});
  EXPECT_THAT(ExploreData::getEtiByTeamID(1)->slotList, ElementsAre(11, 13, 0, -1, -1));
  EXPECT_EQ(CompanionData::getExItemBaseVOByID(13)->teamID, 1);
  EXPECT_EQ(CompanionData::getExItemBaseVOByID(12)->teamID, 0);
}

TEST_F(ExploreMediatorTest, AHuntStartLowersTheChancesByOneWhateverTheReplySays) {
  ExploreData::setEtiList({team(1, {11, 0, 0, -1, -1})});
  ExploreData::setExploreTimes(4);
  // The reply carries 99, yet the chances go from 4 to 3. The map and the buff list are taken from
  // it.
  received(20315, {0, 7, 1, 2, 0, 99, 777, 0, 1, 3});
  EXPECT_EQ(ExploreData::exploreTimes(), 3);
  EXPECT_EQ(ExploreData::getEtiByTeamID(1)->exploreMapID, 2);
  EXPECT_THAT(ExploreData::getEtiByTeamID(1)->buffList, ElementsAre(3));
  received(20313, {0, 7, 1, 4, 4, 1, 0, 2, 0, 3, 0});
  EXPECT_EQ(ExploreData::getEtiByTeamID(1)->slotList.at(3), -1) << "a refused purchase leaves the slot locked";
}

TEST_F(ExploreMediatorTest, TheTeamAndBuffWindowsAskForTheirLayoutsWithTheMapsArt) {
  overhear(ConstString::ANALYSIS_XML);
  rt::sendNotification(explore::ExploreNote::SHOW_EXPLORE_TEAM);
  rt::sendNotification(explore::ExploreNote::SHOW_EXPLORE_BUFF);
  std::vector<std::pair<std::string, std::string>> asked;
  for (const auto& note : notes) {
    // The fixture also collects sent commands in notes, so they are filtered by name before the
    // layout at index 0 and the art at index 2 are read.
    if (note.name == ConstString::ANALYSIS_XML) asked.emplace_back(rt::toText(note.body[0]), rt::toText(note.body[2]));
  }
  using Asked = std::pair<std::string, std::string>;
  EXPECT_THAT(asked, ElementsAre(Asked{"com.quorin.swc.PirateTeam", "com.quorin.swc.Pirate"},
                                 Asked{"com.quorin.swc.PirateTTB", "com.quorin.swc.Pirate"}));
}

}  // namespace
}  // namespace kesra::test
