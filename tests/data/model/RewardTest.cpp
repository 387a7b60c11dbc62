/*
 * Follows rewards from the bytes of a server reply to their effect on the role and the tips the
 * player sees, and checks the texts that describe rewards. A reward is read as a BonusResult, then
 * applied to the role, which also yields its tip; showBonusRtips does this for a list and queues
 * the tips. The later tests cover descriptions that change nothing on the role: Bonus,
 * ReadBonusToString and ResurrectAward turn type numbers and separated fields into coloured text.
 */
#include "ModelTest.h"
#include "data/model/event/EventHelper.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/reward/Bonus.h"
#include "data/model/reward/BonusResult.h"
#include "data/model/reward/ReadBonusToString.h"
#include "data/model/reward/ResurrectAward.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds rewards from plain words and records the hook calls they cause. The hooks write to
// members of the fixture, so counts add up over a whole test unless it clears them.
class Rewards : public ModelTest {
 public:
  using Words = std::vector<std::int64_t>;

  Rewards() {
    modelHooks().showGuide = {this, [this] { ++guideShown; }};
    modelHooks().presentNewPartner = {this, [this](const auto& partner) { presented.push_back(partner.icon64); }};
  }

  // Reading must use up the body, so a word list of the wrong length fails here and not in some
  // later check.
  static rt::Ref<BonusResult> reward(const Words& words) {
    DataStream body = wordStream(words);
    auto read = rt::make<BonusResult>(body);
    EXPECT_EQ(body.bytesAvailable(), 0u);
    return read;
  }
  static std::string apply(const Words& words) { return BonusResult::readBonusResult(reward(words), role()); }

  // Both the amount gained and the resulting stack size are in the words: the tip shows the first,
  // the bag takes the second.
  static Words rope(int gained, int total) { return {8, 50, 0, gained, 1, /**/ 4, 50, 0, 0, 0, total, 0, 0, 0, 0}; }
  // The limit code says whether the partner joined: 0 means it did, while 1 and 2 each give their
  // own refusal text.
  static Words mira(int limitCode) {
    return {14, limitCode, kMiraTemplate, 2, /**/ 1, 1001, 1, 1, /**/ 2, 1001, 1, 1, kMiraTemplate, 2, 2};
  }

  int guideShown = 0;
  std::vector<std::string> presented;
};

// In the rows of four words, the second word is the amount and the third the new total. Silver
// must ignore the 900 and grow by 11 each time, while vigour must take the 19 as it stands.
TEST_F(Rewards, BalancesGrowByTheAmountButVigourAndTrainingTakeTheTotal) {
  const std::pair<Words, const char*> cases[] = {
      {{1, 11, 900, 0}, "沙银：11"},
      {{2, 12, 900, 0}, "金币：12"},
      {{5, 13, 900, 0}, "礼金：13"},
      {{10, 14, 900, 0}, "悬赏金：14"},
      {{17, 15, 900, 0}, "好感度：15"},
      {{20, 16, 900, 0}, "橙色好感度：16"},
      {{24, 17, 900, 0}, "突破点：17"},
      {{18, 18}, "VIP积分：18"},
      {{15, 1, 19, 0}, "活力值：1"},
      {{16, 1, 20, 0}, "历练值：1"},
      {{13, 5}, "公会贡献：5"},
      {{4, 5}, ""},
      {{12, 5}, ""},
      {{6}, ""},
      {{11}, ""},
      {{19}, ""},
  };
  for (const auto& [words, text] : cases) {
    expectReadsExactly(wordStream(words), [](DataStream& stream) { return BonusResult(stream); });
    apply(words);
    // The first apply is for its effect alone; the second must give the same text again. Amounts
    // therefore count twice, 11 + 11 = 22 silver, but totals such as 19 stay the same.
    EXPECT_EQ(apply(words), text);
  }
  const auto& r = *role();
  EXPECT_THAT((std::vector<double>{r.silver, r.gold, r.giftGold, r.exploit, r.favour, r.goldFavour, r.tupo,
                                   r.vipExpAward * 1.0, r.vigour * 1.0, r.practice}),
              ElementsAre(22, 24, 26, 28, 30, 32, 34, 36, 19, 20));
}

TEST_F(Rewards, ExperienceRaisesTheLineupAndItsPower) {
  recruit(kHero, kHeroTemplate, 1);
  const auto partner = recruit(kMira, kMiraTemplate, 2);
  // 500 is the gain shown in the tip, 650 the role's new total and 4 the new level. Both recruits
  // stand in the lineup, so fightTotal must be worked out again for two partners, 316 each.
  EXPECT_EQ(apply({3, 500, 650, 0, 4}), "经验：500");
  EXPECT_EQ(role()->exp(), 650);
  EXPECT_EQ(partner->level, 4);
  EXPECT_EQ(role()->fightTotal(), 2 * 316);
}

TEST_F(Rewards, AnItemSetsItsStackAndAnUnknownOneDoesNothing) {
  expectReadsExactly(wordStream(rope(2, 7)), [](DataStream& stream) { return BonusResult(stream); });
  EXPECT_EQ(apply(rope(2, 7)), "<font color='#cc00'>Rope</font> ×<font color='#ffff33'>2</font>");
  Words unknown = rope(1, 9);
  // Replaces the item id alone. The stack record further on still names item 50 with a total of 9,
  // so the 7 checked below proves that the unknown item's record was not stored.
  unknown[1] = 404;
  expectFault("ItemSystem_Item");
  EXPECT_EQ(apply(unknown), "");
  EXPECT_EQ(GoodsVO::getInstance()->numberById(50), 7);
}

// Flag 5 is given twice, but the second time it is already set and no event is sent. The single
// note is the map reset that comes with the stage.
TEST_F(Rewards, AFlagIsAnnouncedOnceAndAStageResetsTheMap) {
  std::vector<std::string> told;
  EventHelper::getInstance()->on(EventHelper::PLAYER_HEAD_PIRATE_SHIP,
                                 {this, [&](rt::DataEvent& event) { told.push_back(event.data.text()); }});
  modelHooks().addStage = {this, [&](int stage) { told.push_back("stage " + std::to_string(stage)); }};
  overhear("reset_worldmap");
  for (const Words& words : {Words{9, 5}, Words{9, 5}, Words{7, 31}}) apply(words);
  EXPECT_TRUE(role()->hasFlag(5));
  EXPECT_THAT(told, ElementsAre("5", "stage 31"));
  EXPECT_EQ(notes.size(), 1u);
}

TEST_F(Rewards, APartnerIsPresentedUnlessItCouldNotJoin) {
  overhear("Request_ExItemBaseVOList");
  const BonusList refused = {reward(mira(1)), reward(mira(2))};
  // Both notes are there before any reward is shown, so reading a partner reward is enough to send
  // the request.
  EXPECT_EQ(notes.size(), 2u);
  BonusResult::showBonusRtips(refused, false);
  // Both refusal texts come before the partner names, and the names appear even though neither
  // partner joined.
  EXPECT_THAT(shown, ElementsAre("伙伴达到上限!", "该伙伴已存在!", "Mira", "Mira"));
  EXPECT_THAT(presented, IsEmpty());
  EXPECT_EQ(role()->allGeneralLen(), 2);
  EXPECT_EQ(role()->allGeneralArray().at(0)->lineupLocation, 1);
  EXPECT_EQ(role()->allGeneralArray().at(1)->lineupLocation, 0);

  shown.clear();
  BonusResult::showBonusRtips({reward({2, 5, 5, 0}), reward(mira(0))}, false);
  EXPECT_THAT(shown, ElementsAre("Mira"));
  EXPECT_THAT(presented, ElementsAre("mira64"));
  // Counts from the start of the test, so it also proves that the refused partners did not open
  // the guide.
  EXPECT_EQ(guideShown, 1);
}

TEST_F(Rewards, AnOutfitAndAConversionReachThePartner) {
  const auto partner = recruit(kMira, kMiraTemplate);
  // The outfit finds its partner by id and carries two looks, 2010 for the partner and 2001 for
  // the role. The conversion below goes by template instead and changes the same partner object in
  // place.
  EXPECT_EQ(apply({22, kMira, 2010, 2001}), "伙伴换装成功");
  EXPECT_EQ(partner->imageID, 2010);
  EXPECT_EQ(role()->imageID(), 2001);
  EXPECT_EQ(apply({23, kMiraTemplate, kOttoTemplate, 1, 1}), "伙伴转换成功");
  EXPECT_EQ(partner->itemid, kOttoTemplate);
}

TEST_F(Rewards, TipsComeThirteenAtATimeUnderTheLatestTitle) {
  // Stands in for the tip panel being emptied, so that shown holds just what is visible at the
  // moment.
  modelHooks().clearInfoTxt = {this, [this] { shown.clear(); }};
  BonusList rewards;
  for (int amount = 1; amount <= 14; ++amount) rewards.push_back(reward({13, amount}));
  BonusResult::showBonusRtips(rewards);
  BonusResult::showBonusRtips({reward({4, 0}), reward({13, 15})}, true, false, "Loot");
  // One millisecond before the next batch is due, the panel still has the title and 13 tips. At
  // 3200 ms the left-over 14 and the newly queued 15 appear together under the newer title; the
  // type 4 reward has no text and adds no line.
  advance(3199ms);
  ASSERT_EQ(shown.size(), 14u);
  EXPECT_EQ(shown.front(), "你获得了：");
  advance(1ms);
  EXPECT_THAT(shown, ElementsAre("Loot", "公会贡献：14", "公会贡献：15"));

  // Nothing is queued any more, so this tip replaces the old ones without a wait.
  BonusResult::showBonusRtips({reward({13, 16})});
  EXPECT_THAT(shown, ElementsAre("你获得了：", "公会贡献：16"));
}

// Merging shortens the caller's list from four entries to two. The role must end with 10 + 5 = 15
// silver; applying the merged entry as well would make it 30.
TEST_F(Rewards, MergingSumsTheTipsAfterEachRewardWasApplied) {
  BonusList rewards = {reward(rope(1, 1)), reward({1, 10, 0, 0}), reward(rope(2, 3)), reward({1, 5, 0, 0})};
  BonusResult::showBonusRtips(rewards, true, true);
  EXPECT_THAT(shown, ElementsAre("你获得了：", "沙银：15", testing::HasSubstr("'>3<")));
  EXPECT_EQ(rewards.size(), 2u);
  EXPECT_EQ(role()->silver(), 15);
}

TEST_F(Rewards, ADescribedRewardHasValuesOnlyForTheKindsThatCarryThem) {
  DataStream body = wordStream({22, 3, /**/ 8, 3, 50, 0, 2});
  // Type 22 is followed by a count of 3 but no values. Reading three values here would swallow the
  // 8, 3 and 50 of the next reward.
  EXPECT_THAT(Bonus::readData(body).list, IsEmpty());
  Bonus item = Bonus::readData(body);
  EXPECT_THAT(item.list, ElementsAre(50, 0, 2));

  DataStream written;
  // The given texts are written in place of the item's own list: type 8, a count of 2, then 8, and
  // 0 for the text that is not a number.
  item.writeData(written, {"8", "junk"});
  EXPECT_EQ(written.bytes(), wordStream({8, 2, 8, 0}).bytes());
}

TEST_F(Rewards, ARewardTextIsFormattedByKind) {
  const auto white = [](const std::string& text) { return "<font color='#FFFFFF'>" + text + "</font>"; };
  const auto yellow = [](const std::string& text) { return "<font color='#FFFF33'>" + text + "</font>"; };
  const std::string ropes = yellow("<font color='#cc00'>Rope</font> × " + yellow("2"));
  // The number after the separator is the field to start from: 1 picks the 500 out of 1:500, but
  // leaves an item too few fields and gives an empty text. A label that is not empty drops the
  // captions. An item without a row still leaves the closing space.
  const std::pair<std::string, std::string> cases[] = {
      {Bonus::readBonus(1, "1:500", "", ":", 1), white("沙银：") + yellow("500") + " "},
      {Bonus::readBonus(12, "3", "label"), yellow("3") + " "},
      {Bonus::readBonus(20, "3"), "<font color='#ff9900'>橙色好感度：</font>" + yellow("3") + " "},
      {Bonus::readBonus(14, "9,4"), white("伙伴ID：") + yellow("9") + " " + white("伙伴品质：") + yellow("4") + " "},
      {Bonus::readBonus(14, "9,4", "label"), yellow("9 4") + " "},
      {Bonus::readBonus(8, "50,0,2"), white("物品：") + ropes + " "},
      {Bonus::readBonus(8, "50,0,2", "", ",", 0, false), ropes + " "},
      {Bonus::readBonus(8, "50,0,2", "", ",", 1), ""},
      {Bonus::readBonus(8, "51,0,2"), " "},
      {Bonus::readBonus(7, "1"), " "},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// An item entry shows its first and third fields, so 50,2,3 reads as Rope ×3. The optional number
// is the entry to start from, which is why 1 skips the gold.
TEST_F(Rewards, ATableRewardStringReadsAsColouredEntriesJoinedByCommas) {
  const std::pair<std::string, std::string> cases[] = {
      {ReadBonusToString::read("1:500;8:50,2,3;14:1010"),
       "<font color='#d929ff'>沙银</font>500,<font color='#cc00'>Rope</font>×3,<font color='#d929ff'>Mira</font>"},
      // An entry without ":" has no separator either; type 9 has none before it; an unknown type shows nothing.
      {ReadBonusToString::read("junk;3:7;9:1;4:2"), "<font color='#FFEA00'>经验</font>7,"},
      {ReadBonusToString::read("2:5;24:6", 1), "<font color='#ff7f00'>突破点</font>6"},
      // An item or partner without a row shows nothing; the separator before it stays.
      {ReadBonusToString::read("8:77,9,1;14:4040;2:5"), ",,<font color='#ffea00'>金币</font>5"},
      {ReadBonusToString::read(""), ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// Each grade has its own column. Only the last field is multiplied: 17:100 becomes 200, and
// 8:50,0,12 becomes 24 ropes with the id untouched. An empty cell and a grade without a column
// both give an empty text.
TEST_F(Rewards, ABlessingMultipliesTheLastFieldOfEachRewardOfItsGrade) {
  putGrid("ReviveSytem_ReviveConfig", {"CommonRevive_Gainfavor", "MiddleRevive_Gainfavor", "SeniorRevive_Gainfavor"},
          {{"17:100;8:50,0,12", "2:3", ""}}, 0);
  expectFault("MonsterSystem_PartnerColor 9");
  const auto yellow = [](const std::string& text) { return "<font color='#FFFF33'>" + text + "</font>"; };
  const std::string common = "<font color='#FFFFFF'>好感度：</font>" + yellow("200") + " " +
                             yellow("<font color='#cc00'>Rope</font> × " + yellow("24")) + " ";
  EXPECT_EQ(ResurrectAward::backAwardString(0, 2), common);
  EXPECT_EQ(ResurrectAward::backAwardString(2, 2), "");
  EXPECT_EQ(ResurrectAward::backAwardString(3, 2), "");
  // Each entry holds a name, a colour number, a grade and a multiplier. Markup in a name is
  // escaped so that it shows as plain text, and colour 9 has no row, which raises the expected
  // fault and leaves the colour at 0.
  EXPECT_EQ(ResurrectAward::backAwardStr({{"<b>Ann</b>", 1, 0, 2}, {"Bo", 9, 1, 1}}),
            "<font color='#ff00'>&lt;b&gt;Ann&lt;/b&gt;</font>获得：" + common +
                "<br></br><font color='#0'>Bo</font>获得：" + Bonus::readBonus(2, "3", "", ",", 0, false));
  EXPECT_EQ(ResurrectAward::backAwardStr({}), "");
}

}  // namespace
}  // namespace kesra::test
