#include <algorithm>

#include "data/model/equip/EquipData.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "modules/equip/model/EquipNote.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

constexpr int kQualityUpRequest = 10256, kStrengthenRequest = 10185, kDoubleTimeRequest = 10189;
constexpr int kClearCooldownRequest = 10255, kInheritRequest = 10190, kRefineRequest = 10191, kReplaceRequest = 10192;
/// The second partner, of quality 5.
constexpr int kBosun = 5002, kBosunsCutlass = 50020;
/// The main character's weapon, of quality 4.
constexpr int kCaptain = 5001, kCutlass = 50010;
constexpr int kIron = 2006, kCrystal = 2007;

class WorkshopJourney : public BothBuildsJourney {
 protected:
  /// Of the copies of a widget that are drawn, the highest on the screen.
  rt::Ref<rt::Node> topmostShown(std::string_view key) const {
    rt::Ref<rt::Node> topmost;
    for (const auto& node : player.findAll(key)) {
      bool shown = node->isOnStage();
      for (auto up = node; shown && up; up = up->parent()) shown = up->visible();
      if (shown && (!topmost || node->localToGlobal({}).y < topmost->localToGlobal({}).y)) topmost = node;
    }
    return topmost;
  }

  static rt::Ref<EquipVO> storedPiece(int partnerId, int equipId) {
    const EquipList pieces = EquipData::backCompanionEquipVO(partnerId);
    const auto found = std::ranges::find(*pieces, equipId, [](const auto& piece) { return piece->equipId; });
    return found == pieces.end() ? nullptr : *found;
  }
};

PLAY_IN_BOTH_BUILDS(WorkshopJourney);

TEST_P(WorkshopJourney, APieceClimbsTwoQualitiesUntilThereIsNoStepAbove) {
  player.logIn(GetParam());
  const auto cutlass = storedPiece(kCaptain, kCutlass);
  ASSERT_TRUE(cutlass);
  const std::vector<int> qualities = cutlass->equipQualityList;
  const auto heard = rt::make<Overheard>();
  heard->listen({equip::EquipNote::STRONG_EQUIP_SUCC, "System_Chat"});

  rt::sendNotification(equip::EquipNote::SHOW_EQUIP_UP, cutlass);
  player.waitForText("主角等级:70");
  EXPECT_EQ(player.textOf("name_Item"), "水手弯刀");
  EXPECT_EQ(player.textOf("itemlist.0.mtl_Name"), "120/40");
  EXPECT_EQ(player.textOf("itemlist.1.mtl_Name"), "15/10");
  player.wait(600ms);
  screenshot("quality-up");

  player.click("lvstageBtn1");
  player.waitForText("主角等级:80");
  EXPECT_THAT(server.received(kQualityUpRequest), Words(0, 0, kCaptain, kCutlass, 0));
  EXPECT_EQ(player.textOf("itemlist.0.mtl_Name"), "80/80");
  EXPECT_EQ(player.textOf("itemlist.1.mtl_Name"), "5/20");
  EXPECT_EQ(GoodsVO::getInstance()->backGoodsNum(kIron), 80);
  EXPECT_EQ(heard->last(equip::EquipNote::STRONG_EQUIP_SUCC).cast<EquipVO>()->quality, 5);
  EXPECT_THAT(heard->last("System_Chat", "0").text(), testing::HasSubstr("装备升阶成功！获得"));

  player.click("lvstageBtn1");
  player.waitForText("道具不足");
  const double gold = role()->gold();
  player.click("lvstageBtn2");
  player.waitForText("达到最高阶了");
  EXPECT_THAT(server.received(kQualityUpRequest), Words(0, 0, kCaptain, kCutlass, 1));
  EXPECT_EQ(role()->gold(), gold - 500);
  player.waitUntilGone("lvstageBtn1");
  EXPECT_EQ(cutlass->equipQualityList, qualities);

  // Built again on the next opening.
  rt::sendNotification(equip::EquipNote::SHOW_EQUIP_UP, cutlass);
  player.waitForText("主角等级:70");
  player.click("close");
  player.waitUntilGone("lvstageBtn1");
  EXPECT_EQ(cutlass->equipQualityList, qualities);
}

TEST_P(WorkshopJourney, APieceIsStrengthenedOnceAndToTheTopAndItsCooldownCleared) {
  player.logIn(GetParam());
  player.click("intensify");
  player.waitForRequest(kDoubleTimeRequest);
  player.waitForText(" -- ");
  player.click("littleban.0");
  player.waitForText("物理攻击 +");
  EXPECT_EQ(player.textOf("qiangh.shuxingword"), "物理攻击 +1120");
  EXPECT_EQ(player.textOf(isTouch() ? "qiangh.lvQiangHua" : "qiangh.yinbiword"), "16400沙银");
  EXPECT_EQ(player.textOf("qiangh.huafei_value.2"), "1.5");
  EXPECT_THAT(player.textOf("qiangh.timenb"), testing::StartsWith("00:0"));
  player.wait(600ms);
  screenshot("workshop-strengthen");

  player.click("qiangh.blueNormalBtn");
  player.waitForText("强化成功了");
  EXPECT_THAT(server.received(kStrengthenRequest), Words(0, 0, kCaptain, kCutlass, 0, 0, 0, 0));
  EXPECT_EQ(storedPiece(kCaptain, kCutlass)->level, 41);
  EXPECT_EQ(player.textOf("littleban.0.level_Text"), "41");

  player.click("qiangh.redNormalBtn");
  player.waitForText("80");
  EXPECT_THAT(server.received(kStrengthenRequest), Words(0, 0, kCaptain, kCutlass, 1, 0, 0, 0));
  player.waitUntil("the piece at the character's level", [&] { return storedPiece(kCaptain, kCutlass)->level == 80; });

  player.click("qiangh.jiasu");
  player.waitForText("确定要花费");
  player.click("okBtn");
  player.waitForText("消除成功");
  EXPECT_EQ(server.countReceived(kClearCooldownRequest), 1);
  EXPECT_EQ(role()->equipCDtime(), 0);
  player.click("close");
  player.waitUntilGone("qiangh.blueNormalBtn");
}

TEST_P(WorkshopJourney, AnOldPieceHandsItsQualityAndLevelOn) {
  server.prepare([](sandbox::Player& player) {
    for (auto& piece : player.state<sandbox::Character>().partners.at(1).pieces) piece.level = 45;
  });
  player.logIn(GetParam());
  player.click("intensify");
  player.click("symbolblue.1");
  player.clickText("铁锚巴洛");
  player.click("littleban.0");
  player.clickText("怒涛杰克");
  player.click("littleban.0");
  player.click("jicheng.jichengbtn");
  player.waitForText("强化等级升至40级");
  player.wait(600ms);
  screenshot("workshop-inherit-question");
  player.click("okBtn");
  player.waitForText("成功了");
  EXPECT_THAT(server.received(kInheritRequest), Words(0, 0, kBosun, kBosunsCutlass, kCaptain, kCutlass, 0));
  EXPECT_EQ(storedPiece(kCaptain, kCutlass)->quality, 5);
  EXPECT_EQ(storedPiece(kBosun, kBosunsCutlass)->quality, 1);
}

TEST_P(WorkshopJourney, RefinedPropertiesAndAWeaponSkillAreRolledKeptAndReplaced) {
  player.logIn(GetParam());
  player.click("intensify");
  player.click("symbolblue.2");
  player.click("littleban.0");
  player.waitForText("30(100)");
  player.click("xilia.jichengbtn.1");
  player.waitForText("洗练成功");
  EXPECT_THAT(server.received(kRefineRequest), Words(0, 0, kCaptain, kCutlass, 0, 0));
  player.click("xilia.resultBtn.0");
  player.waitUntilGone("xilia.resultBtn.0");
  EXPECT_EQ(server.countReceived(kReplaceRequest), 0);

  player.click("xilia.jichengbtn.1");
  player.waitForText("洗练成功");
  player.wait(600ms);
  screenshot("workshop-refine-result");
  const auto rolled = player.textOf("xilia.xshuxword.0.liliangvalue");
  player.click("xilia.resultBtn.1");
  player.waitForText("替换成功");
  EXPECT_THAT(server.received(kReplaceRequest), Words(0, 0, kCaptain, kCutlass, 1, 0));
  EXPECT_EQ(player.textOf("xilia.shuxword.0.liliangvalue"), rolled);

  player.click("xilia.checkbox.2");
  player.waitForText("裂帆");
  player.click("xilia.jichengbtn.1");
  player.waitForText("破浪");
  EXPECT_THAT(server.received(kRefineRequest), Words(0, 0, kCaptain, kCutlass, 2, 0));
  player.click("xilia.resultBtn.1");
  player.waitForText("替换成功");
  EXPECT_THAT(server.received(kReplaceRequest), Words(0, 0, kCaptain, kCutlass, 1, 2));
  EXPECT_EQ(storedPiece(kCaptain, kCutlass)->skillID, 2);
}

TEST_P(WorkshopJourney, ABatchOfRefinesOffersItsOutcomesAndOneReplacesTheProperties) {
  player.logIn(GetParam());
  player.click("intensify");
  player.click("symbolblue.2");
  player.click("littleban.0");
  player.click("xilia.jichengbtn.0");
  player.click("onePanel.plxlbtn");
  player.waitForText("请选择洗练类型");
  EXPECT_EQ(server.countReceived(kRefineRequest), 0);

  player.click("onePanel.checkbox.0");
  player.click("onePanel.plxlbtn");
  player.waitForText("洗练成功");
  EXPECT_THAT(server.received(kRefineRequest), Words(0, 0, kCaptain, kCutlass, 0, 1));
  player.click("secongPanel.replace");
  EXPECT_EQ(server.countReceived(kReplaceRequest), 0);
  player.wait(600ms);
  screenshot("workshop-batch");

  player.click(topmostShown("secongPanel.checkbox"));
  player.click("secongPanel.replace");
  player.waitForText("替换成功");
  EXPECT_THAT(server.received(kReplaceRequest), Words(0, 0, kCaptain, kCutlass, 1, 1));
  player.waitUntilGone("secongPanel.replace");
  EXPECT_EQ(player.textOf("xilia.shuxword.0.liliangvalue"),
            storedPiece(kCaptain, kCutlass)->attrList.at(0)->valueNum + "(" +
                storedPiece(kCaptain, kCutlass)->attrList.at(0)->valueMaxStr + ")");
}

}  // namespace
}  // namespace kesra::test
