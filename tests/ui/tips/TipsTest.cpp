/*
 * Shows tips on a drawn icon and reads their text, colours and place back from the stage, once in
 * a touch build and once in a mouse build. The usual path is give, which hangs a payload on the
 * icon and registers it with the tip window, then pointAt, which hovers or holds, then written,
 * colorOf or background. The content must be loaded and the tips started before that, which the
 * fixture's constructor does. Partner tips go through a window of their own, and the colour helper
 * is tested without a stage.
 */
#include "data/model/ClientConfigVO.h"
#include "data/model/ModelLocator.h"
#include "data/model/equip/EquipVO.h"
#include "data/model/goods/GoodDataVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/partner/OtherCompanionData.h"
#include "data/model/partner/SkillVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/FoodDataVO.h"
#include "data/model/tips/MonsterTipVO.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/tips/TipsVOType4.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/model/vo/sheetvo/RecruitSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "support/driver/ContentTest.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/PersonTips.h"
#include "ui/tips/TipSheet.h"
#include "ui/tips/TipsHelper.h"
#include "ui/tips/TipsVO.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// One icon with a tip, in both builds.
class TipsTest : public ContentTest, public testing::WithParamInterface<Scenario> {
 protected:
  TipsTest() {
    loadContent(GetParam());
    startTips();
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
    // Later expectations lean on these values: level 20 is one short of the goods that ask for 21,
    // and practiceNum 1 leaves the first training point unlocked while the next two still show
    // their price.
    role()->level = 20;
    role()->practiceNum = 1;
    role()->practice = 500;

    rt::stage()->setBackgroundColor(0x2F5D7C);
    icon->setName("icon");
    icon->graphics().beginFill(0xC99A48);
    icon->graphics().drawRect(0, 0, 60, 60);
    icon->setPosition(300, 70);
    root->addChild(icon);
  }

  // Asked for anew at each use, so that no test holds on to a window.
  static rt::Ref<BagTipsWin> tips() { return TipsVO::getInstance()->bagTipsWin; }

  // Puts a tip of the given kind on the icon, replacing the one before. The persistent mark is set
  // before showTip sees the icon, because it decides which calls can end the tip later. The tip
  // still needs pointAt to come into view.
  void give(int kind, const rt::Value& payload, bool persistent = false) {
    const auto tip = rt::make<TipDataVO>(kind, payload);
    tip->isfinal = persistent;
    icon->setObj(tip);
    tips()->showTip(icon);
  }

  // Leaves the control first, so that a second call on the same icon starts a new hover or hold
  // and the tip is built again. On touch the finger stays down until lookAway, and the wait
  // outlasts the hold that brings up the tip.
  void pointAt(std::string_view key = "icon") {
    lookAway();
    isWebBuild() ? player.hover(key) : player.press(key);
    player.wait(600ms);
  }

  void lookAway() {
    // Releasing is only right while something is pressed, as in a touch hold. The move to the
    // corner then ends a hover as well.
    if (rt::stage()->isPointerDown()) player.release();
    rt::stage()->pointerMove({1, 1});
  }

  /// The fields of a window, joined by "|".
  std::string written(std::string_view window = "bagTipsWin") {
    // A window that is not in view gives an empty text, so comparing with one is how the tests say
    // that no tip is shown.
    return player.sees(window) ? rt::text::replaceAll(player.textOf(window), "\n", "|") : "";
  }

  // Looks through the window's direct children for the first field that begins with the text and
  // returns the colour of its first character. It throws when none does, so a changed label cannot
  // pass as a wrong colour.
  std::uint32_t colorOf(std::string_view text) const {
    for (int i = 0; i < tips()->numChildren(); ++i) {
      const auto field = tips()->getChildAt(i).as<TextField>();
      if (field && field->text().starts_with(text)) return field->getTextFormat(0).color.value();
    }
    throw rt::Error("no field begins with " + std::string(text));
  }

  // Waits until the background is there, then gives its bounds on the stage, which can be compared
  // between two windows.
  rt::Rect background(std::string_view window = "bagTipsWin") {
    return player.waitFor(std::string(window) + ".backGroundTip")->globalBounds();
  }

  // The ending keeps the pictures of the two builds from overwriting each other.
  void shoot(const std::string& name) { player.screenshot("tip-" + name + (isWebBuild() ? "-mouse" : "-touch")); }

  const rt::Ref<Graph> icon = rt::make<Graph>();
};

// Only the name and the slot differ between treasures; the slot decides which worn piece a spare
// one is compared with.
rt::Ref<GoodDataVO> makeTreasure(const std::string& name, int slot) {
  const auto treasure = rt::make<GoodDataVO>();
  treasure->name = name;
  treasure->slotID = slot;
  treasure->quality = 4;
  treasure->shell_LV = 2;
  treasure->treasureRank = 3;
  treasure->treasureTypeName = "长刀";
  treasure->level = 30;
  treasure->propDesc = "力量";
  treasure->propNum = 120;
  treasure->propTipNum = "+120";
  treasure->desc = "从沉船里捞起的古刀，刀身上还留着珊瑚的纹路";
  treasure->sell = 800;
  return treasure;
}

// The tip works out several figures from these. An increase of 6 at level 7 gives 6 x 7 = 42,
// shown as 120(+42). Four of the six listed qualities equal the piece's own 5, which gives the set
// count 4/6.
rt::Ref<EquipVO> makeCutlass() {
  const auto piece = rt::make<EquipVO>();
  piece->setEquipName("水手弯刀");
  piece->quality = 5;
  piece->level = 7;
  piece->Equipment_Type = 1;
  piece->Phy_Atc = 90;
  piece->Dex_Atc = 120;
  piece->DexAtc_Increase = 6;
  piece->skillID = 1;
  piece->monsterId = 1001;
  piece->equipQualityList = {5, 5, 3, 5, 5, 2};
  // The value is in thousandths for a percentage: 1500 under property 8 reads +1.50%, while 40
  // under property 1 reads plainly as +40. Property 999 has no line in the expected text, so an
  // unknown number must be left out.
  for (const auto& [id, value] : {std::pair{1, 40}, {999, 1}, {8, 1500}}) {
    const auto extra = piece->attrList.emplace_back(rt::make<ExtPropertyTempVO>());
    extra->propertyId = id;
    extra->value = value;
  }
  // Here -1 stands for a slot without a shell. The tip names 2004 and 2005 first and then fills up
  // to six slots with empty ones; 777 gets no name of its own.
  for (const int shell : {-1, 2004, -1, 777, 2005}) {
    const auto inlay = rt::make<EquipInlay>();
    inlay->hasStone = shell != -1;
    inlay->itemdId = shell;
    if (shell == 2004) inlay->propArr = {{5, 2500}};
    piece->stoneList.push_back({.equipInlay = inlay});
  }
  return piece;
}

TEST_P(TipsTest, EquipmentShowsItsPropertiesShellsAndSet) {
  give(TipKind::kEquipment, makeCutlass());
  pointAt();
  shoot("equipment");
  EXPECT_THAT(written(), testing::StartsWith("水手弯刀|+7|类"));
  EXPECT_THAT(written(),
              testing::EndsWith(
                  "型 : 武器|技巧攻击 : 120(+42)|附加属性 : |力量|+40|生命|+1.50%|武器技能 : 裂帆|"
                  "攻击时有几率撕开敌人的护甲|贝镶嵌属性 : |力量贝壳|力量|+2.50%|生命贝壳|未镶嵌|未镶嵌|未镶嵌|未镶嵌|"
                  "套装（4/6）|2件效果 : 力量 +100|4件效果 : 技巧 +100 , 敏捷 +100|6件效果 : 生命 +5.00%"));
  // With four pieces counted, the effect for four is lit and the one for six stays grey.
  EXPECT_EQ(colorOf("4件"), 0xFFF799u);
  EXPECT_EQ(colorOf("6件"), 0xA1A1A1u);
  EXPECT_EQ(background().width, isWebBuild() ? 220 : 250);
}

TEST_P(TipsTest, GoodsShowWhatTheyNeedAndFetch) {
  // Level 21 is above the role's 20, which is what turns the level red below. The longer
  // description has to wrap, yet it must read back as one unbroken text.
  const auto goods = XMLHelper::backGoodsVO(2003);
  goods->level = 21;
  goods->desc += "，不过老水手总能认出那座岛";
  give(TipKind::kGoods, goods);
  pointAt();
  shoot("goods");
  EXPECT_EQ(written(), "藏宝图|类        型:|材料|使用等级:|21级|描        述:|" + goods->desc + "|售出价格:|500");
  EXPECT_EQ(colorOf("21级"), 0xFF0000u);
  EXPECT_EQ(background().width, isWebBuild() ? 250 : 260);

  // The goods already hang on the icon and are changed in place without another give, so these
  // values show only if the tip reads them afresh at each pointing. A price of 0 reads as not for
  // sale, and -999 drops the price line altogether.
  goods->level = -1;
  goods->desc = "";
  for (const auto& [price, ending] : {std::pair{0, "|无|售出价格:|不可出售"}, {-999, "|无"}}) {
    goods->sell = price;
    pointAt();
    EXPECT_THAT(written(), testing::EndsWith(ending));
  }
}

TEST_P(TipsTest, TheOtherKindsShowTheirLines) {
  // Takes the row from the table by its number and replaces only the name, so the effects and
  // prices expected below come from the content.
  const auto point = [](int id) {
    const auto row = XMLHelper::readIndexed<ExperiencePointVO>({"ExperiencePoint_ID"}, {id});
    row->ExperiencePoint_Name = "初航";
    return row;
  };
  const auto food = rt::make<FoodDataVO>();
  food->desc = "炭烤墨鱼";
  food->name = "暴击";
  food->foodsID = 19;
  // Progress is counted within the current level: 130 - 100 = 30 gained out of 300 - 100 = 200,
  // shown as 30/200.
  food->upLvExp = 100;
  food->foodsExp = 130;
  food->lvExp = 300;
  food->prop = 1.5;
  food->nextProp = 2;
  const auto monster = rt::make<MonsterTipVO>();
  monster->name = "铁钳蟹";
  monster->level = 12;
  monster->HP = 3400;
  monster->talent = "硬壳";
  monster->skill = "横扫";
  monster->skillText = "挥动两只巨钳，横扫前排的所有敌人，并有几率使他们眩晕";
  const auto lines = rt::make<SimpleTipsVO>();
  lines->arr = {"体力   每半小时恢复<font color='#12F019'>5</font>点<br>上限200点",
                rt::text::join(std::vector<std::string>(16, "起锚"), "，")};

  struct Case {
    const char* name;
    int kind;
    rt::Value payload;
    std::string ending;
  };
  const Case cases[] = {
      {"unlocked", TipKind::kTrainingPoint, point(1), "【初航】|主角力量+ 20|已解锁"},
      {"growth", TipKind::kTrainingPoint, point(2), "主角力量成长     + 0.25|需要200点历练值"},
      {"skill", TipKind::kTrainingPoint, point(3), "主角获得技能：|[沉锚击]|抡起铁锚，砸向前排的敌人|需要300点历练值"},
      {"mail", TipKind::kGuild, rt::make<TipsVOType4>("<font color='#ff9900'>邮件附件</font>", "1,2,3,4,5,6,7,8,9,10"),
       "邮件附件|1|2|3|4|5|6|7|8|9"},
      {"food", TipKind::kFood, food, "炭烤墨鱼 :|30/200|当前提升所有出战伙伴|暴击|+1.5%|下级提升所有出战伙伴|暴击|+2%"},
      {"monster", TipKind::kMonster, monster, "Lv.12|生命 : 3400|天赋 : 硬壳|技能 : 横扫|说明 : " + monster->skillText},
      {"lines", TipKind::kText, lines, "体力 每半小时恢复5点|上限200点|" + lines->arr[1]},
  };
  // All kinds share the one icon, each give replacing the last. The case with the long line has to
  // stay at the end of the table, because the width checked after the loop is that of the tip
  // shown last.
  for (const auto& [name, kind, payload, ending] : cases) {
    give(kind, payload);
    pointAt();
    shoot(name);
    EXPECT_THAT(written(), testing::EndsWith(ending));
  }
  EXPECT_EQ(background().width, 298 + 25) << "a long line wraps";
}

TEST_P(TipsTest, ASpareTreasureIsComparedWithTheOneWorn) {
  const auto partner = rt::make<CompanionVO>();
  partner->id = 7;
  // The partner wears one piece in slot 1 and one in slot 2. The spare is for slot 1, so the
  // second tip must show the first of them.
  partner->treasureList = {makeTreasure("珊瑚古刀", 1), makeTreasure("海神之戟", 2)};
  CompanionData::companionVOList().push_back(partner);
  icon->setX(500);
  give(TipKind::kTreasure, makeTreasure("黑潮长刀", 1));
  // Says whose treasures to compare with and must match the partner's id. It is set before
  // pointing, when the second tip is chosen.
  tips()->currentCompanionID = 7;

  pointAt();
  shoot("treasure");
  EXPECT_THAT(written(),
              HasSubstr("黑潮长刀|+2|兵器等阶 : 3|兵器类型 : 长刀|使用等级 : 30|附加属性 : 力量+120|兵器描述:"));
  EXPECT_THAT(written("secondTip"), testing::StartsWith("珊瑚古刀"));
  // The second tip stands to the left, its right edge meeting the first tip's left edge within one
  // pixel.
  EXPECT_NEAR(background("secondTip").right(), background().x, 1);
  lookAway();
  EXPECT_EQ(written() + written("secondTip"), "");

  // Once another player's companion list is present, even one without entries, the tip comes up
  // without a comparison.
  OtherCompanionData::getInstance()->companionList.emplace();
  pointAt();
  EXPECT_EQ(written("secondTip"), "");
}

TEST_P(TipsTest, TheTipStaysInViewAndOutOfTheWay) {
  give(TipKind::kEquipment, makeCutlass());
  pointAt();
  const rt::Size size = background().size();
  const double middleY = (650 - size.height) / 2;
  const auto expectAt = [this](rt::Point place) { EXPECT_LT(rt::distance(background().topLeft(), place), 1); };
  // The mouse tip starts 10 right of and 10 above the icon's centre at 330, 100. The touch tip is
  // centred in the half of the 1250 wide stage that the icon is not in: a width of 250 gives 625 +
  // 187.5 = 812.5.
  expectAt(isWebBuild() ? rt::Point{340, 90} : rt::Point{625 + (625 - size.width) / 2, middleY});

  icon->setPosition(1170, 570);
  pointAt();
  // The centre is now at 1200, 600, where the mouse tip would leave the stage. Its right edge goes
  // 10 left of the centre, to 1190, and its bottom stops 10 above the stage's, at 640. The touch
  // tip changes to the left half.
  expectAt(isWebBuild() ? rt::Point{1190 - size.width, 640 - size.height} : rt::Point{(625 - size.width) / 2, middleY});
  // The tip must not catch the pointer itself; at its centre the target is still the stage.
  EXPECT_EQ(rt::stage()->pointerTargetAt(background().center()), rt::stage());
}

TEST_P(TipsTest, AHoldIsNoClickAndATapShowsNothing) {
  // Holding and tapping differ on touch only; the mouse build shows tips by hovering.
  if (isWebBuild()) return;
  int clicks = 0;
  icon->on(rt::Click, {this, [&] { ++clicks; }});
  AddTipsHelp::getInstance()->addTips(icon, {"沙银"});

  // A hold long enough to show the tip, followed by a release, which must not reach the click
  // listener.
  pointAt();
  lookAway();
  EXPECT_EQ(clicks, 0);

  // This listener switches the icon off in the middle of the click. The tip's own handling runs
  // around the same press and must not switch it on again.
  icon->on(rt::Click, {this, [&] { icon->setMouseEnabled(false); }});
  player.click("icon");
  // Longer than the wait for a hold, so a tip that a tap had wrongly left pending would be in view
  // by now.
  player.wait(1s);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(written(), "");
  EXPECT_FALSE(icon->mouseEnabled()) << "a control that switches itself off stays off";
}

TEST_P(TipsTest, KindAndPersistenceDecideWhatEndsATip) {
  const auto goods = XMLHelper::backGoodsVO(2001);
  const auto lines = rt::make<SimpleTipsVO>();
  lines->arr = {"沙银"};
  // Goods and equipment carry the same id on purpose, so the two calls that end a tip by id can
  // only tell them apart by kind.
  goods->id = 4;
  const auto piece = makeCutlass();
  piece->equipId = 4;

  struct Case {
    int kind;
    rt::Value payload;
    bool persistent;
    /// "x" where it is ended by removeTip, unShowTip, unShowGoodsTip, unShowEquipTips, and the two by id.
    std::string endedBy;
  };
  // Plain equipment, "xx.x.x", is ended by the general calls and by both equipment calls but by
  // neither goods call. Made persistent it yields to removeTip alone. A treasure borrows the goods
  // payload and follows the goods calls, but removeTip does not end it.
  const Case cases[] = {
      {TipKind::kEquipment, piece, false, "xx.x.x"}, {TipKind::kEquipment, piece, true, "x....."},
      {TipKind::kGoods, goods, false, "xxx.x."},     {TipKind::kGoods, goods, true, "xx...."},
      {TipKind::kText, lines, false, "xx...."},      {TipKind::kText, lines, true, "x....."},
      {TipKind::kTreasure, goods, false, ".xx.x."},  {TipKind::kTreasure, goods, true, "......"},
  };
  // The order must match the letters of endedBy, since the result is built by position.
  const std::function<void()> endings[] = {
      [&] { tips()->removeTip(icon); },  [] { tips()->unShowTip(); },          [] { tips()->unShowGoodsTip(); },
      [] { tips()->unShowEquipTips(); }, [] { tips()->unShowOneGoodsTip(4); }, [] { tips()->unShowOneEquipTip(4); },
  };
  for (const auto& [kind, payload, persistent, endedBy] : cases) {
    std::string ended;
    for (const auto& end : endings) {
      // The tip is given anew for each ending, as the one before may have removed it. Pointing
      // comes after the ending and shows whether the tip can still be raised.
      give(kind, payload, persistent);
      end();
      pointAt();
      ended += player.sees("bagTipsWin") ? '.' : 'x';
      // Both calls are needed between rounds: removeTip leaves a treasure standing, and unShowTip
      // leaves a persistent text.
      tips()->removeTip(icon);
      tips()->unShowTip();
    }
    EXPECT_EQ(ended, endedBy) << kind << (persistent ? " persistent" : "");
  }
}

TEST_P(TipsTest, ATextIsWrappedInPlaceAndShowsAReward) {
  const auto text = rt::make<TextField>();
  text->setName("prize");
  text->setText("首胜奖励");
  text->setPosition(100, 300);
  root->addChildAt(text, 0);
  TipsHelper::addTips(text);
  // The text now sits inside a wrapper, which has to take over its index 0 or the drawing order on
  // the root would change.
  EXPECT_EQ(root->getChildIndex(text->parent()), 0);
  pointAt("prize");
  EXPECT_EQ(written(), "");

  TipsHelper::setBonusTips(text, "2:50;");
  TipsHelper::setBonusTips(text, "");
  pointAt("prize");
  EXPECT_THAT(written(), HasSubstr("50"));
  TipsHelper::setTips(text, {"已领取"});
  // Refreshes the tip while it is in view: the new text shows without pointing again.
  tips()->updateFinalTips(text->parent().as<Graph>());
  EXPECT_EQ(written(), "已领取");

  lookAway();
  TipsHelper::removeTips(text);
  pointAt("prize");
  EXPECT_EQ(written(), "");

  // A text that is not placed yet is wrapped too, and takes its wrapper along when it is placed.
  const auto loose = rt::make<TextField>();
  loose->setText("次胜奖励");
  TipsHelper::addTips(loose);
  ASSERT_TRUE(loose->parent());
  TipsHelper::setTips(loose, {"未领取"});
  // With nothing on the stage to point at, the tip is read straight from the data that the wrapper
  // carries.
  EXPECT_THAT(loose->parent().cast<Graph>()->obj().as<TipDataVO>()->data.cast<SimpleTipsVO>()->arr,
              ElementsAre("未领取"));
}

TEST_P(TipsTest, APartnersIconShowsTheAttributes) {
  const auto partner = rt::make<CompanionVO>();
  // The angle brackets are part of the name and must come out as written, not be taken for markup.
  partner->name = "<怒涛杰克>";
  partner->icon64 = "head1001";
  partner->quality = 4;
  partner->lv = 80;
  partner->currentExp = 640;
  partner->nextExp = 1000;
  // Selects the attack line: with 2 the tip shows the label for technique and takes its number,
  // 4321, from dexAtc.
  partner->atcType = 2;
  partner->str = partner->agi = partner->tec = partner->speed = partner->phyDef = partner->dexDef = 1260;
  partner->hp = 128400;
  partner->dexAtc = 4321;
  // Rates keep one decimal of a percent but print two: 1.0234 becomes 102.30% and 0.12345 becomes
  // 12.30%.
  partner->hitRate = 1.0234;
  partner->critRate = partner->convergingRate = partner->wreckRate = 0.12345;
  partner->dodgeRate = partner->parryRate = partner->uprisingRate = 0.05;
  partner->talentName = "乘风破浪";
  partner->allSkill = {rt::make<SkillVO>(2001), rt::make<SkillVO>(2005)};
  partner->currentSkill = partner->allSkill.front();
  icon->setData(partner);
  icon->setPosition(1100, 500);
  const auto window = PersonTips::getInstance();
  root->addChild(window);
  window->addPersonTip(icon);
  // The window builds its layout over time, so the test must not point before it is ready.
  player.waitUntil("the layout", [&] { return window->isInit(); });

  pointAt();
  shoot("partner");
  for (const auto& [key, text] : {std::pair{"playerName", "<怒涛杰克>"},
                                  {"plexpText", "64%"},
                                  {"wugongText", "技巧攻击："},
                                  {"playerwugong", "4321"},
                                  {"playermingzhong", "102.30%"},
                                  {"playerbaoji", "12.30%"}}) {
    EXPECT_EQ(player.textOf(key), text);
  }
  // The icon stands near the lower right corner, and the window has to keep 10 clear of the
  // stage's right and bottom edges.
  EXPECT_TRUE((rt::Rect{0, 0, 1240, 640}.contains(window->globalBounds())));

  // With -1 as the next level's experience the share is not worked out by division: it reads 99%,
  // while the pair beside it still shows the raw numbers.
  partner->nextExp = -1;
  pointAt();
  EXPECT_EQ(player.textOf("playerExp") + " " + player.textOf("plexpText"), "640/-1 99%");

  lookAway();
  window->clearTips();
  pointAt();
  EXPECT_FALSE(player.sees("personTips"));
}

TEST_P(TipsTest, TheRouteBannerHiddenWhileLoadingArrivesHidden) {
  // Both calls come before the banner has had time to load, so the later one has to be remembered
  // and applied on arrival. The wait gives a banner that forgot it time to appear.
  tips()->showAutoWay(1);
  tips()->showAutoWay(0);
  player.wait(1s);
  EXPECT_FALSE(player.sees("autoWay"));
  tips()->showAutoWay(1);
  EXPECT_NEAR(player.waitFor("autoWay")->globalBounds().center().x, 625, 2);
  shoot("route");
}

// Purple and red runs gain bold inside their font tag, while yellow and green stay as they are.
// Either kind of quote survives, text between the tags is untouched, and a text without colours
// comes back unchanged.
TEST(TipInks, DeepRunsTurnBoldAndBrightOnesStay) {
  EXPECT_EQ(boldDeepInks("<font color='#d929ff'>沙银</font>500,<font color=\"#FFEA00\">金币</font>20"),
            "<font color='#d929ff'><b>沙银</b></font>500,<font color=\"#FFEA00\">金币</font>20");
  EXPECT_EQ(boldDeepInks("<font color='#FF0000'>需要</font><font color='#12F019'>5</font>"),
            "<font color='#FF0000'><b>需要</b></font><font color='#12F019'>5</font>");
  EXPECT_EQ(boldDeepInks("无色"), "无色");
}

// Runs each parameterised test once per scenario, so both sides of the isWebBuild branches are
// covered.
INSTANTIATE_TEST_SUITE_P(Builds, TipsTest, testing::Values(Scenario::Veteran, Scenario::MouseVeteran));

}  // namespace
}  // namespace kesra::test
