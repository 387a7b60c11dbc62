#include <algorithm>

#include "data/model/equip/EquipData.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/equip/model/EquipNote.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

constexpr int kQualityUpRequest = 10256, kStrengthenRequest = 10185, kDoubleTimeRequest = 10189;
constexpr int kClearCooldownRequest = 10255;
/// The main character's weapon, of quality 4.
constexpr int kCaptain = 5001, kCutlass = 50010;
constexpr int kIron = 2006, kCrystal = 2007;

class WorkshopJourney : public BothBuildsJourney {
 protected:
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

}  // namespace
}  // namespace kesra::test
