/*
 * Composes notices from raw fields or pushed records and compares the markup returned for two
 * places, the chat window and the bar. The fixture fills the static tables first, because colours,
 * factions, partners, skills and several wordings are looked up there while a notice is composed.
 * One path takes a type number with its fields joined by semicolons or by {,}, and the other takes
 * a typed record. The last argument of the first path is the player's own name, which changes the
 * chat wording of a rank-up.
 */
#include "modules/chat/model/ChatNotices.h"

#include <gmock/gmock.h>

#include "support/AppTest.h"
#include "support/Tables.h"

namespace kesra::chat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChatNoticesTest : public test::AppTest {
 protected:
  ChatNoticesTest() {
    // Colours come out as lower-case hex numbers without leading zeros, so 00FF00 is expected as
    // ff00 and CC00FF as cc00ff.
    test::putGrid("MonsterSystem_PartnerColor", {"Quality", "Quality_Color"},
                  {{1, "00FF00"}, {3, "3399FF"}, {4, "CC00FF"}});
    test::putGrid("CharacterSystem_InfluenceConfig", {"Influence_ID", "Influence_Name"}, {{2, "海军"}});
    // The two partners stand on either side of the bar's threshold: Mira has quality 3 and Otto
    // quality 4.
    test::putGrid("RecruitSystem_PartnerShop", {"id", "Quality", "partner_Name"}, {{7, 3, "Mira"}, {8, 4, "Otto"}});
    // Partner 1010 at condition 4 leads to skill 5, whose name and quality come from the next
    // table.
    test::putGrid("MonsterSystem_MonsterSkillTreeTemp", {"id", "Partner_ID", "Condition", "Partner_Name", "Skill_ID"},
                  {{1, 1010, 4, "Mira", 5}});
    test::putGrid("MonsterSystem_MonsterSkillTemp", {"Skill_ID", "Skill_Name", "Skill_Quality"}, {{5, "Slash", 3}});
    // Row 79 words the hunt ranking and row 80 the milestone of 50. The marks [0] and [1] are
    // replaced by the name and the prize.
    test::putGrid("Broadcasting_Broadcasting", {"Broadcasting_Type", "OneSelf_Msg", "EachOther_Msg"},
                  {{79, "[0] leads, winning [1]", ""}, {80, "", "[0] made 50: [1]"}});
    // The 1000 is the total that a blessing counts down from.
    test::putGrid("ReviveSytem_ReviveConfig", {"Revive_Count", "CommonRevive_Gainfavor"}, {{1000, "2:5"}}, 0);
    test::putGrid("ReviveSytem_ReviveRankBonus", {"id", "Activity_Id", "Revive_Phase", "Bonus_Times"},
                  {{1, 83, 2, 3}, {2, 83, 1, 2}, {3, 84, 0, 5}});
  }
  static std::string tag(std::string_view color) { return "<font color='#" + std::string(color) + "'>"; }
};

TEST_F(ChatNoticesTest, ARecruitReachesTheBarOnlyAboveQualityThreeAndNamesAreEscaped) {
  // The fields are name, partner id, the player's quality and faction. Quality 1 colours Ann ff00,
  // faction 2 puts 海军 before her, and partner 7 brings Mira with her own colour.
  const auto plain = composeNoticeLine(15, "Ann;7;1;2", "", "Me");
  EXPECT_THAT(plain.chat, ElementsAre("<font color='#fff799'>【通告】魅力不可挡！海军" + tag("ff00") +
                                      "Ann</font> 在酒馆成功招募伙伴 " + tag("3399ff") + "Mira</font></font>"));
  EXPECT_THAT(plain.bar, IsEmpty());
  // Faction 0 has no row, so no faction name precedes the player. The name must be escaped, or its
  // <b> would be read as markup.
  const auto rare = composeNoticeLine(15, "<b>;8;1;0", "", "Me");
  ASSERT_THAT(rare.bar, testing::SizeIs(1));
  EXPECT_THAT(rare.bar[0],
              testing::StartsWith("<font color='#fff799'>魅力不可挡！" + tag("ff00") + "&lt;b&gt;</font>"));
}

TEST_F(ChatNoticesTest, ARankUpOfTheOwnCharacterHasNoHeadingAndTheBarIsTheSameForAll) {
  // The first field equals the last argument, so the chat line drops the heading, the faction and
  // the player's name.
  const auto own = composeNoticeLine(19, "Me;1010;1;4;2", "", "Me");
  const auto other = composeNoticeLine(19, "Bo;1010;1;4;2", "", "Me");
  // The fourth field, 4, gives the partner its colour and also selects the skill row; the skill is
  // coloured by its own quality, 3.
  const auto partner = tag("cc00ff") + "Mira</font>", skill = tag("3399ff") + "Slash</font>";
  EXPECT_THAT(own.chat, ElementsAre("<font color='#fff799'>伙伴升阶成功！" + partner + "！获得新技能" + skill +
                                    "！成长率提升！战斗力提升！</font>"));
  EXPECT_THAT(other.chat[0], testing::StartsWith("<font color='#fff799'>【通告】海军"));
  EXPECT_EQ(own.bar.size(), 1u);
  // The bars are compared from the first partner phrase on, because the names before it differ.
  // The phrase must occur in both, since substr throws when find returns npos.
  EXPECT_EQ(own.bar[0].substr(own.bar[0].find("</font>伙伴")), other.bar[0].substr(other.bar[0].find("</font>伙伴")));
}

TEST_F(ChatNoticesTest, RankingsAndMilestonesShowOnlyWhatTheirTablesAndFieldsAllow) {
  // A prize without any ranked player gives no line.
  EXPECT_THAT(composeNoticeLine(20, "", "[2:5]", "Me").chat, IsEmpty());
  // The first group is the prize and the others are rank, name and quality. Ann, ranked first,
  // leads the bar, while Bo is listed in chat as 第2名.
  const auto hunt = composeNoticeLine(20, "", "[2:5]{,}1:Ann,1{,}2:Bo,3", "Me");
  EXPECT_THAT(hunt.bar[0], testing::StartsWith(tag("ff00") + "Ann</font> leads, winning "));
  EXPECT_THAT(hunt.chat[0], testing::HasSubstr("第2名:" + tag("3399ff") + "Bo</font><br></br>"));

  // A count of 75 brings nothing to the bar, while 50 finds the wording of row 80.
  EXPECT_THAT(composeNoticeLine(21, "", "Ann{,}1{,}75{,}2:5", "Me").bar, IsEmpty());
  EXPECT_THAT(composeNoticeLine(21, "", "Ann{,}1{,}50{,}2:5", "Me").bar[0],
              testing::StartsWith("<font color='#FFFF99'>" + tag("ff00") + "Ann</font> made 50: "));

  // Out of order by rank, with a cut group at the end.
  const auto lists = composeNoticeLine(24, "138;Bo;1;2;Ann;3;1;Cy", "", "Me");
  // After 138 the fields run in threes: name, quality, rank. Bo is second and Ann first, and Cy
  // has no quality or rank and is dropped. The bar gets one entry per player sorted by rank, so
  // Ann comes first, but the chat gets a single line.
  ASSERT_EQ(lists.bar.size(), 2u);
  EXPECT_EQ(lists.bar[0], "<font color='#fff799'>等级排行榜今日排行：第1名：" + tag("3399ff") + "Ann</font></font>");
  EXPECT_EQ(lists.chat.size(), 1u);
  EXPECT_THAT(composeNoticeLine(16, "x", "x", "Me").chat, IsEmpty());
}

TEST_F(ChatNoticesTest, ABlessingEndsByThePhaseWhoseMultiplierMatches) {
  // The multiplier 2 matches the bonus row of phase 1, and the 400 already given leaves 1000 - 400
  // = 600 to go.
  const auto matched = composeNoticeLine(22, "Ann;1;0;2;400;0", "", "Me");
  EXPECT_THAT(matched.bar[0], testing::EndsWith("，石狮离复活还差600点复活度，请大家再接再厉！"));
  EXPECT_THAT(matched.bar[0], testing::HasSubstr("获得2倍祈福奖励"));
  // The multiplier 5 stands only in the row of activity 84 and phase 0, and the line stops at its
  // comma.
  EXPECT_THAT(composeNoticeLine(22, "Ann;1;0;5;400;0", "", "Me").bar[0], testing::EndsWith("，"));
}

TEST_F(ChatNoticesTest, PushesWordTheirFeatAndTheBarTakesKindTwo) {
  auto hero = rt::make<BaseCharacter>();
  hero->roleName = "Bo", hero->quality = 1, hero->forces = 2;
  // Stage type 3 picks its wording by kill type, and 5 has none, so nothing is composed.
  BossDefeated boss{
      .stageType = 3, .killType = 5, .kind = 2, .boss = "K", .difficulty = 1, .player = hero, .rewards = {}};
  EXPECT_THAT(compose(boss).chat, IsEmpty());
  boss.killType = 1;
  const auto first = compose(boss);
  EXPECT_EQ(first.chat[0], "<font color='#fff799'>【系统】海军" + tag("ff00") +
                               "Bo，</font> 在热血挑战中英勇无畏战胜了K，取得首次击破！获得奖励</font>");
  EXPECT_EQ(first.bar, first.chat);
  // Stage type 1 words the difficulty instead: 2 is 困难 and 1 is 普通. Changing kind from 2 to 1 is
  // what empties the bar.
  boss.stageType = 1, boss.kind = 1, boss.difficulty = 2;
  EXPECT_THAT(compose(boss).chat[0], testing::HasSubstr("成功击倒K（困难），获得"));
  EXPECT_THAT(compose(boss).bar, IsEmpty());

  const auto siege = compose(SiegeBossKilled{"<K>", hero, {}});
  EXPECT_THAT(siege.chat, IsEmpty());
  // The boss name is escaped before it is put in bold, so the only tags left are the composer's
  // own.
  EXPECT_THAT(siege.bar[0], testing::HasSubstr("<b>&lt;K&gt;</b>"));
}

TEST_F(ChatNoticesTest, EveryOtherNoticeHasItsWordingAndItsPlaces) {
  // Unlike a recruit, a crew notice stays out of the bar even for a partner of quality 4.
  const auto crew = composeNoticeLine(18, "Ann;8;1;2", "", "Me");
  EXPECT_THAT(crew.chat, ElementsAre("<font color='#fff799'>【通告】热血沸腾！ " + tag("cc00ff") +
                                     "Otto</font> 加入海军" + tag("ff00") + "Ann</font>的船队！</font>"));
  EXPECT_THAT(crew.bar, IsEmpty());

  const auto prize = composeNoticeLine(23, "Ann;3;1:500", "", "Me");
  EXPECT_THAT(prize.chat, IsEmpty());
  EXPECT_THAT(prize.bar[0], testing::StartsWith(tag("3399ff") + "Ann</font>通过海贼团探宝获得"));
  EXPECT_THAT(prize.bar[0], testing::HasSubstr("500"));
  // With an empty prize the sentence simply ends after 获得.
  EXPECT_EQ(composeNoticeLine(23, "Ann;3;", "", "Me").bar[0], tag("3399ff") + "Ann</font>通过海贼团探宝获得");

  const auto lottery = composeNoticeLine(25, "Ann{,}1{,}1:500", "", "Me");
  EXPECT_THAT(lottery.chat[0], testing::StartsWith("<font color='#fff799'>人品爆发！" + tag("ff00") +
                                                   "Ann</font>在积分抽奖中，获得了：</font>"));
  EXPECT_EQ(lottery.bar, lottery.chat);

  auto hero = rt::make<BaseCharacter>();
  hero->roleName = "Bo", hero->quality = 1, hero->forces = 2;
  // An empty reward list leaves nothing between 获得 and the full stop, but the notice is still
  // sent.
  const auto cleared = compose(StageCleared{.kind = 1, .stage = "Bay", .player = hero, .rewards = {}});
  EXPECT_THAT(cleared.chat, ElementsAre("<font color='#fff799'>【通告】太厉害了！海军" + tag("ff00") +
                                        "Bo</font>成功通过Bay,获得。</font>"));
  EXPECT_THAT(cleared.bar, IsEmpty());
  EXPECT_THAT(compose(ArenaChampion{hero}).chat, ElementsAre("<font color='#fff799'>啦呜,赛伦竞技场冠军" + tag("ff00") +
                                                             "Bo，</font> 荣耀与您同在！</font>"));
  // For stage type 3, kill type 0 is a plain win without a feat, 1 the first defeat and 2 the best
  // one.
  BossDefeated boss{.stageType = 3, .killType = 0, .kind = 1, .boss = "K", .difficulty = 1, .player = hero};
  EXPECT_THAT(compose(boss).chat[0], testing::EndsWith("战胜了K缴获了</font>"));
  boss.killType = 2;
  EXPECT_THAT(compose(boss).chat[0], testing::EndsWith("战胜了K，取得最佳击破！获得奖励</font>"));
  boss.stageType = 1;
  EXPECT_THAT(compose(boss).chat[0], testing::HasSubstr("成功击倒K（普通），获得"));
}

}  // namespace
}  // namespace kesra::chat
