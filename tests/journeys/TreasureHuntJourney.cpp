#include <fmt/format.h>
#include <algorithm>

#include "Places.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/ExItemBaseVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/ToggleButton.h"
#include "modules/explore/model/ExploreData.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Hunt.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "support/layout/LayoutCheck.h"
#include "ui/win/AlertBox.h"

namespace kesra::test {
namespace {

using explore::ExploreData;
using testing::_;

constexpr int kHuntPoll = 10289, kHuntTeams = 10312, kHuntSlotBuy = 10313, kHuntSave = 10314, kHuntStart = 10315,
              kHuntClaim = 10316, kHuntTimesBuy = 10317;

/// The veteran at VIP 3 hunts with three teams; the third is back at the first place from a hunt at login.
class TreasureHuntJourney : public BothBuildsJourney {
 protected:
  TreasureHuntJourney() {
    server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Character>().vipLevel = 3; });
  }

  void openMap(rt::Size screen = {1250, 650}) {
    player.logIn(GetParam(), screen);
    clickHuntButton();
    player.waitFor("tuanDuiTanBao.close");
    player.waitForText("4/12");
    player.wait(1s);
  }

  void clickHuntButton() { clickInDailyColumn(player, "iconPirate"); }

  static rt::Ref<ExItemBaseVO> partnerNamed(std::string_view name) {
    for (const auto& partner : CompanionData::exItemBaseVOList()) {
      if (partner->personName == name) return partner;
    }
    throw std::runtime_error("no partner " + std::string(name));
  }

  /// A partner's portrait in the partner list.
  rt::Ref<rt::Node> portraitOf(std::string_view name) {
    for (const auto& icon : player.findAll("headImage.icon")) {
      const auto shown = icon.as<Image>();
      const auto partner = shown ? shown->data().as<ExItemBaseVO>() : nullptr;
      if (partner && partner->personName == name) return icon;
    }
    throw std::runtime_error("no portrait of " + std::string(name));
  }

  /// Slot `slotID` of the cell of team `teamID`.
  rt::Ref<rt::Container> slot(int teamID, int slotID) {
    return player.findAll("headTeamer")
        .at(static_cast<std::size_t>((teamID - 1) * 5 + slotID - 1))
        .cast<rt::Container>();
  }

  rt::Ref<rt::Node> portraitIn(const rt::Ref<rt::Container>& box) {
    player.waitUntil("the portrait", [&] {
      return bool(box->getChildByName("iconHead").cast<rt::Container>()->getChildByName("icon"));
    });
    return box->getChildByName("iconHead").cast<rt::Container>()->getChildByName("icon");
  }

  sandbox::Hunt& hunt() { return server.player().state<sandbox::Hunt>(); }
};

TEST_P(TreasureHuntJourney, TheMapShowsTheTeamsAndAHuntIsStartedClaimedAndBoughtFor) {
  openMap();
  EXPECT_THAT(server.received(kHuntPoll), Words(0, 0, 5));
  EXPECT_EQ(server.countReceived(kHuntPoll), 2);
  EXPECT_EQ(server.countReceived(kHuntTeams), 1);
  const auto tabs = player.findAll("teamLabel");
  ASSERT_EQ(tabs.size(), 5u);
  EXPECT_FALSE(tabs[2].cast<ToggleButton>()->disabled());
  EXPECT_TRUE(tabs[3].cast<ToggleButton>()->disabled()) << "beyond the three teams";
  EXPECT_TRUE(player.seesText("探宝队伍3:"));
  EXPECT_TRUE(player.seesText("00:00:00")) << "the third team is back";
  screenshot("hunt-map");
  EXPECT_EQ(player.findAll("buttonTB").size(), 1u) << "only the last place that the level opens is selected";

  // Opened again at the same VIP level: the counters are asked for again, the teams are not.
  player.click("tuanDuiTanBao.close");
  player.waitUntilGone("tuanDuiTanBao.close");
  clickHuntButton();
  player.waitFor("tuanDuiTanBao.close");
  player.waitUntil("the counters again", [this] { return server.countReceived(kHuntPoll) == 4; });
  EXPECT_EQ(server.countReceived(kHuntTeams), 1);

  player.click("disordered");
  player.waitUntil("nine drops", [this] { return player.findAll("recItem.iconItem.icon").size() >= 5; });
  player.click("diaoLuo.nextPage");
  player.wait(1s);
  player.click("diaoLuo.backPage");

  player.click("teamLabel.1");
  player.click("tarnbay");
  player.click("buttonTB");
  player.waitForText("探宝开始！");
  EXPECT_THAT(server.received(kHuntStart), Words(0, 0, 2, 1));
  player.waitForText("3/12");
  player.waitForText("探宝队伍2:");
  player.wait(2s);
  screenshot("hunt-counting");

  player.click("cancelTB");
  player.waitForText("您的时间未到");
  EXPECT_THAT(server.received(kHuntClaim), Words(0, 0, 2));

  const double silver = role()->silver();
  player.wait(125s);
  player.click("cancelTB");
  player.waitForText("成功");
  EXPECT_EQ(role()->silver(), silver + 600);
  EXPECT_EQ(ExploreData::getEtiByTeamID(2)->exploreMapID, 0) << "the team is home";

  player.click("stimulate");
  player.waitForText("购买探宝次数");
  player.click(AlertBox::instance()->okBtn());
  player.waitForRequest(kHuntTimesBuy);
  player.waitForText("5/12");
}

// The large screen draws the map half as large again, its drops' cells and the team's heads with it: each stands to
// the window as it does on the screen that draws it at its own size, and the strip's cells stay between its arrows.
TEST_P(TreasureHuntJourney, OnTheLargeScreenTheDropsAndTheHeadsGrowWithTheMap) {
  std::vector<double> shares;
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    if (screen.width != 1250) restart();
    openMap(screen);
    player.waitUntil("the drops", [this] { return !player.findAll("recItem.iconItem.icon").empty(); });
    const double window = player.find("tuanDuiTanBao.bg")->globalBounds().width;
    const rt::Rect cell = player.findAll("recItem.cellBg").front()->globalBounds();
    const rt::Rect head = player.findAll("headIcon.boxHead").front()->globalBounds();
    shares.push_back(cell.width / window);
    shares.push_back(head.width / window);
    EXPECT_GT(cell.x, player.find("diaoLuo.backPage")->globalBounds().right()) << screen.width;
    EXPECT_LT(player.findAll("recItem.cellBg").back()->globalBounds().right(),
              player.find("diaoLuo.nextPage")->globalBounds().x)
        << screen.width;
    screenshot(fmt::format("hunt-map-{}x{}", screen.width, screen.height));
  }
  EXPECT_NEAR(shares[2], shares[0], 0.002) << "the drops' cells at the small screen's size";
  EXPECT_NEAR(shares[3], shares[1], 0.002) << "the heads at the small screen's size";
}

TEST_P(TreasureHuntJourney, TheTeamWindowMovesPartnersAndSavesEachChange) {
  // Ten partners besides the captain: two pages of eight.
  server.prepare([](sandbox::Player& visitor) {
    auto& character = visitor.state<sandbox::Character>();
    for (const int templateId : {1106, 1002, 1003, 1004, 1005}) {
      if (character.partners.size() < 11) character.addPartner(visitor, templateId, 2);
    }
  });
  openMap();
  player.click("seteam");
  player.waitFor("teamSetting.close");
  player.wait(1s);
  screenshot("hunt-team");
  const int doctor = partnerNamed("船医露珂")->id;
  const int anchor = partnerNamed("铁锚巴洛")->id, sparrow = partnerNamed("红雀米娅")->id;

  player.click(portraitOf("船医露珂"));
  player.hover("teamSetting.rightInfo.everyTeam");
  screenshot("hunt-drag");
  player.click(slot(2, 1));
  player.waitForRequest(kHuntSave);
  EXPECT_THAT(server.received(kHuntSave), Words(0, 0, 2, 5, doctor, 0, 0, -1, -1));
  player.wait(1s);

  // From a slot of one team to a slot of another: the removal, then the new line-up.
  const int saves = server.countReceived(kHuntSave);
  player.click(portraitIn(slot(2, 1)));
  player.click(slot(1, 3));
  player.waitUntil("two saves", [&] { return server.countReceived(kHuntSave) == saves + 2; });
  EXPECT_THAT(server.received(kHuntSave), Words(0, 0, 1, 5, anchor, sparrow, doctor, -1, -1));
  EXPECT_EQ(ExploreData::getEtiByTeamID(2)->slotList.at(0), 0);

  // Put down outside every slot, the partner stays out, and that was saved.
  player.wait(1s);
  player.click(portraitIn(slot(1, 2)));
  player.click("teamSetting.rightInfo.rightInfo.vLevelImg");
  player.waitUntil("the removal's save", [&] { return server.countReceived(kHuntSave) == saves + 3; });
  EXPECT_THAT(server.received(kHuntSave), Words(0, 0, 1, 5, anchor, 0, doctor, -1, -1));

  // Slots are bought in order.
  player.click(slot(1, 5)->getChildByName("addPeople"));
  player.wait(1s);
  EXPECT_FALSE(player.seesText("解锁人数限制"));
  // The back key answers the question as its close does, and the window under it stays.
  player.click(slot(1, 4)->getChildByName("addPeople"));
  player.waitForText("第4个位置");
  player.pressKey(rt::key::Back);
  player.wait(500ms);
  EXPECT_FALSE(AlertBox::instance()->isShowing());
  EXPECT_TRUE(player.sees("teamSetting.close")) << "the back key closed the team window under the question";
  EXPECT_EQ(server.countReceived(kHuntSlotBuy), 0);
  player.click(slot(1, 4)->getChildByName("addPeople"));
  player.waitForText("第4个位置");
  player.click(AlertBox::instance()->okBtn());
  player.waitForText("成功");
  EXPECT_THAT(server.received(kHuntSlotBuy), Words(0, 0, 1, 4));
  EXPECT_EQ(ExploreData::getEtiByTeamID(1)->slotList.at(3), 0);
  player.click(slot(1, 5)->getChildByName("addPeople"));
  player.waitForText("第5个位置");
  player.click(AlertBox::instance()->okBtn());
  player.waitForText("您的货币不足");
  EXPECT_EQ(ExploreData::getEtiByTeamID(1)->slotList.at(4), -1);

  // A refused save brings the server's line-up back.
  server.replaceNextReply(kHuntSave, [](sandbox::Player&, sandbox::Request& request) {
    request.reply(sandbox::Player::head().u32(1, 1, 0, 0));
  });
  const int lists = server.countReceived(kHuntTeams);
  player.click(portraitOf("火药桶托比"));
  player.click(slot(1, 4));
  player.waitUntil("the team list again", [&] { return server.countReceived(kHuntTeams) == lists + 1; });
  player.wait(1s);
  EXPECT_EQ(ExploreData::getEtiByTeamID(1)->slotList.at(3), 0) << "as the server holds it";

  // The mouse build pages through the partners; the touch builds scroll them.
  EXPECT_EQ(player.textOf("pageBox.spotpage"), "1/2");
  if (!isTouch()) {
    player.click("pageBox.nextPage");
    player.waitForText("2/2");
    EXPECT_EQ(player.findAll("alonehead").size(), 2u) << "the ninth and the tenth";
    player.click("pageBox.backPage");
    player.waitForText("1/2");
  }

  // A team that is out takes nobody.
  player.click(portraitOf("船医露珂"));
  player.click(slot(3, 1));
  player.waitForText("您的队伍正在探宝");

  player.click("buffRec");
  player.click("xiaoGuo");
  player.waitFor("lieBiaoBUFF.close");
  player.wait(1s);
  screenshot("hunt-buffs");
  player.click("lieBiaoBUFF.close");
  player.waitFor("teamSetting.close");
}

// The marks "已入队" and "队长" read over whatever portrait lies under them, the doctor's white cap too.
/// The partners fill the left panel across, one column on the touch builds and two on the mouse build, each name
/// below its portrait rather than on its foot.
TEST_P(TreasureHuntJourney, ThePartnersFillTheirPanelWithTheirNamesBelowTheirPortraits) {
  constexpr rt::Size kScreens[] = {{960, 540}, {1920, 1080}};
  onEachScreen(kScreens, [&](const rt::Size screen) {
    openMap(screen);
    player.click("seteam");
    player.waitFor("teamSetting.close");
    player.wait(1s);
    const rt::Rect panel = player.find("headbox.leftBg")->globalBounds();
    double left = panel.right(), right = panel.x;
    int names = 0;
    for (const auto& icon : player.findAll("headImage.icon")) {
      rt::Ref<rt::Container> cell = icon->parent();
      while (cell && !cell->getChildByName("name")) cell = cell->parent();
      ASSERT_TRUE(cell);
      const rt::Rect portrait = icon->globalBounds(), bounds = cell->globalBounds();
      left = std::min(left, bounds.x);
      right = std::max(right, bounds.right());
      const rt::Rect name = cell->getChildByName("name")->globalBounds();
      ++names;
      EXPECT_GE(name.y, portrait.bottom() - 1) << "a name at " << name.x << "," << name.y << " on its portrait to "
                                               << portrait.bottom() << " at " << screen.width;
    }
    EXPECT_GE(names, 4) << screen.width;
    EXPECT_GE(right - left, 0.9 * panel.width) << "the cells from " << left << " to " << right << " in a panel from "
                                               << panel.x << " to " << panel.right() << " at " << screen.width;
  });
}

/// In the teams' rows each member's name stands on its plate below the portrait, inside the team's cell, and the
/// leader's mark covers no face, on the narrow screens, whose rows are lower, as on the wide ones.
TEST_P(TreasureHuntJourney, TheTeamsNamesStandBelowTheirPortraitsAndTheLeadersMarkCoversNone) {
  constexpr rt::Size kScreens[] = {{800, 480}, {960, 540}, {960, 640}, {1250, 650}, {1920, 1080}};
  onEachScreen(kScreens, [&](const rt::Size screen) {
    openMap(screen);
    player.click("seteam");
    player.waitFor("teamSetting.close");
    player.wait(1s);
    std::vector<rt::Rect> faces;
    int named = 0;
    for (const auto& team : player.findAll("rightInfo.everyTeam")) {
      const rt::Rect cell = team.cast<rt::Container>()->getChildByName("cellBg")->globalBounds();
      for (const auto& seat : search::byKey("openTeam.headTeamer")) {
        const auto box = seat.cast<rt::Container>();
        if (!team.cast<rt::Container>()->contains(seat)) continue;
        const auto holder = box->getChildByName("iconHead").cast<rt::Container>();
        const auto icon = holder ? holder->getChildByName("icon") : nullptr;
        const rt::Rect face = icon ? search::drawnBoxOf(icon) : rt::Rect{};
        if (face.isEmpty()) continue;
        faces.push_back(face);
        const rt::Rect plate = search::drawnBoxOf(box->getChildByName("nameBack"));
        ASSERT_FALSE(plate.isEmpty()) << "a member without his name at " << face.x << "," << face.y;
        ++named;
        EXPECT_GE(plate.y, face.bottom() - 1) << "a name's plate at " << plate.x << "," << plate.y
                                              << " over its portrait to " << face.bottom() << " at " << screen.width;
        EXPECT_LE(plate.bottom(), cell.bottom() + 1) << "a name's plate below its team's cell at " << screen.width;
      }
    }
    EXPECT_GE(named, 2) << screen.width;
    int marks = 0;
    for (const auto& mark : player.findAll("openTeam.headTeamer.iconDZ")) {
      const rt::Rect ink = search::drawnBoxOf(mark);
      if (ink.isEmpty()) continue;
      ++marks;
      for (const rt::Rect& face : faces) {
        EXPECT_FALSE(ink.intersects(face)) << "the leader's mark at " << ink.x << "," << ink.y << " over a portrait at "
                                           << face.x << "," << face.y << " at " << screen.width;
      }
    }
    EXPECT_GE(marks, 1) << screen.width;
  });
}

TEST_P(TreasureHuntJourney, TheTeamMarksReadOverALightPortrait) {
  onEachScreen(kSmallestAndDrawnScreens, [&](const rt::Size screen) {
    openMap(screen);
    player.click("seteam");
    player.waitFor("teamSetting.close");
    player.wait(1s);
    const int saves = server.countReceived(kHuntSave);
    player.click(portraitOf("船医露珂"));
    player.click(slot(2, 1));
    player.waitUntil("the save", [&] { return server.countReceived(kHuntSave) == saves + 1; });
    portraitIn(slot(2, 1));
    player.wait(1s);
    screenshot(fmt::format("hunt-team-doctor-{}x{}", screen.width, screen.height));
    // The white letters against the lightest of what lies under them without them: the plate, not the portrait.
    // Every mark is taken away at once, since the touch list's cells cover the cell they are made from.
    std::vector<std::pair<std::string, rt::Ref<rt::Node>>> shown;
    for (const auto key : {"alonehead.inBattle", "openTeam.headTeamer.iconDZ"}) {
      for (const auto& mark : player.findAll(key)) shown.emplace_back(key, mark);
    }
    std::vector<rt::Rect> inks;
    for (const auto& [key, mark] : shown) inks.push_back(search::drawnBoxOf(mark));
    for (const auto& [key, mark] : shown) mark->setVisible(false);
    int marks = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (inks[i].isEmpty()) continue;
      const std::vector<std::uint32_t> behind = player.pixelsIn(inks[i]);
      const auto lightest =
          std::ranges::max(behind, {}, [](std::uint32_t pixel) { return layout::contrast(pixel, 0); });
      EXPECT_GE(layout::contrast(0xFFFFFF, lightest), 3.0)
          << shown[i].first << " at " << inks[i].x << "," << inks[i].y << " over #" << fmt::format("{:06X}", lightest);
      ++marks;
    }
    for (const auto& [key, mark] : shown) mark->setVisible(true);
    EXPECT_GE(marks, 6) << "three list marks and the leader's mark of each of the three open teams";
  });
}

TEST_P(TreasureHuntJourney, TheHuntShrinksTheChatBoxWhileItsWindowsShowAndLeavesItAsItWas) {
  if (isTouch()) GTEST_SKIP() << "the touch builds keep their chat box as it stands";
  // The box is large while its minimise button shows.
  const auto chatIsLarge = [this] { return player.sees("input.minbtn"); };
  openMap();
  EXPECT_FALSE(chatIsLarge());
  // Handed over from the map to the team window and to the effects and back, the hunt stays open.
  player.click("seteam");
  player.waitFor("teamSetting.close");
  player.wait(200ms);
  EXPECT_FALSE(chatIsLarge());
  player.click("buffRec");
  player.click("xiaoGuo");
  player.waitFor("lieBiaoBUFF.close");
  player.click("lieBiaoBUFF.close");
  player.waitFor("teamSetting.close");
  player.wait(200ms);
  EXPECT_FALSE(chatIsLarge());
  player.click("teamSetting.close");
  player.waitUntil("the chat box large again", chatIsLarge);

  // A box that the player made small stays small.
  player.click("input.minbtn");
  player.waitUntil("the chat box small", [&] { return !chatIsLarge(); });
  clickHuntButton();
  player.waitFor("tuanDuiTanBao.close");
  player.click("tuanDuiTanBao.close");
  player.waitUntilGone("tuanDuiTanBao.close");
  player.wait(200ms);
  EXPECT_FALSE(chatIsLarge());
}

TEST_P(TreasureHuntJourney, TheMouseBuildsRewardButtonStandsClearOfTheTeamsClock) {
  if (isTouch()) GTEST_SKIP() << "the touch builds move the button to the place's explore button";
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width > 1250) restart();
    openMap(screen);
    int rows = 0;
    for (const auto& node : player.findAll("timeComplete.textime")) {
      const auto clock = node.cast<rt::TextBox>();
      const auto button = clock->parent()->getChildByName("awardBtn");
      if (clock->text() != "00:00:00" || !button->visible()) continue;
      ++rows;
      const double clockEnds = clock->globalBounds().x + clock->textWidth();
      EXPECT_LE(clockEnds + 6, button->globalBounds().x) << "the clock ends at " << clockEnds;
    }
    EXPECT_EQ(rows, 1) << "the third team's row, back from its hunt";
  }
}

PLAY_IN_BOTH_BUILDS(TreasureHuntJourney);

}  // namespace
}  // namespace kesra::test
