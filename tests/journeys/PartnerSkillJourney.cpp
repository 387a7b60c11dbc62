#include <algorithm>
#include <cmath>
#include <ranges>

#include "Places.h"

#include "data/model/partner/CompanionData.h"
#include "data/model/partner/PartnerData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "res/animation/MovieClipLoader.h"
#include "runtime/display/Container.h"
#include "runtime/mvc/Notification.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "support/layout/LayoutCheck.h"
#include "ui/win/AlertBox.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kRankUpRequest = 10176, kDismissRequest = 10168, kGiveExpRequest = 10177, kActivityList = 10150;

/// The management list leaves the captain out: 铁锚巴洛 (gold, too low for orange), 红雀米娅 and 船医露珂 (purple),
/// 火药桶托比, 老舵手葛恩, 海狼格雷 (orange, the top) and 小海豹波波 on the second page.
class PartnerSkillJourney : public BothBuildsJourney {
 protected:
  void openManagement() {
    player.click("ibSkillSp.ibSkill");
    player.waitFor("myskill.close");
    player.wait(1s);
  }

  void selectRow(int row) {
    player.click(player.findAll("labelpartner.package").at(row));
    player.wait(300ms);
  }

  std::string text(std::string_view key) { return player.waitFor(key).cast<rt::TextBox>()->text(); }

  void openInheritance() {
    openManagement();
    player.click("infopartner.succeed");
    player.waitFor("centre.smriti");
    player.wait(1s);
  }

  /// Picks a head up and puts it down on the middle of a pedestal.
  void onto(int head, std::string_view stand) {
    player.press(player.findAll("headbox.alonehead").at(head));
    player.release();
    const auto box = player.find(stand);
    ASSERT_TRUE(box);
    player.clickAt(box->parent()->localToGlobal({box->x() + box->width() / 2, box->y() + box->height() / 2}));
    player.wait(300ms);
  }

  /// Ranks 红雀米娅 up, which opens a skill, and finds its burst while it plays: it is centred on its slot and
  /// somewhat larger than it, so that it bursts over the slot in each build and on each screen.
  void expectTheOpenedSkillBurstsOnItsSlot() {
    openManagement();
    selectRow(1);
    player.click("inbox.lvstage");
    player.waitForText("花费400好感度");
    player.click(AlertBox::instance()->okBtn());
    const auto inbox = player.waitFor("inbox.treeBg")->parent().as<rt::Container>();
    const auto slots = player.findAll("inbox.inbtn");
    ASSERT_FALSE(slots.empty());
    const auto middle = [](const rt::Rect& box) { return rt::Point{box.x + box.width / 2, box.y + box.height / 2}; };
    rt::Ref<MovieClipLoader> burst;
    rt::Rect slot;
    player.waitUntil("the opened skill's burst", [&] {
      for (int i = 0; i < inbox->numChildren(); ++i) {
        const auto clip = inbox->getChildAt(i).as<MovieClipLoader>();
        if (!clip || clip->globalBounds().width < 1) continue;
        // The rank-up's own glow rings the rank-up button, not a slot.
        if (clip->globalBounds().intersects(player.find("inbox.lvstage")->globalBounds())) continue;
        // Its slot is the nearest of those that it covers.
        for (const auto& each : slots) {
          if (!each->visible() || !clip->globalBounds().intersects(each->globalBounds())) continue;
          const rt::Point a = middle(clip->globalBounds()), b = middle(each->globalBounds());
          const rt::Point c = middle(slot);
          if (burst && std::hypot(a.x - b.x, a.y - b.y) >= std::hypot(a.x - c.x, a.y - c.y)) continue;
          burst = clip, slot = each->globalBounds();
        }
      }
      return bool(burst);
    });
    screenshot(slot.width > 100 ? "partner-skill-unlock-burst-large" : "partner-skill-unlock-burst");
    const rt::Rect box = burst->globalBounds();
    const rt::Point at = middle(box), wanted = middle(slot);
    EXPECT_NEAR(at.x, wanted.x, slot.width / 10) << "the burst is off its slot";
    EXPECT_NEAR(at.y, wanted.y, slot.height / 10) << "the burst is off its slot";
    EXPECT_GE(box.width, slot.width * 0.8) << "the burst is small beside its slot";
    EXPECT_LE(box.width, slot.width * 2) << "the burst is drawn for another screen";
  }

  /// The names in the shown skill slots, left to right.
  std::vector<std::string> slotNames() {
    std::vector<std::string> names;
    for (const auto& name : player.findAll("myskill.nameskill")) {
      // The selected skill's name in the partner's panel goes by the same name.
      if (search::pathOf(name).find("infopartner") == std::string::npos)
        names.push_back(name.cast<rt::TextBox>()->text());
    }
    return names;
  }

  bool arrowEnabled(std::string_view arrow) { return !player.waitFor(arrow).cast<Button>()->disabled(); }

  void pressArrow(std::string_view arrow) {
    player.click(arrow);
    player.wait(1s);
  }

  /// Opens the window on 海狼格雷, whose six skills are two more than the slots hold, and pages its skills.
  void expectTheSkillsToPage(rt::Size screen) {
    player.logIn(GetParam(), screen);
    int wolf = 0;
    for (const auto& partner : CompanionData::exItemBaseVOList()) wolf = partner->itemid == 1040 ? partner->id : wolf;
    rt::sendNotification("InitPartnerSkillWnd", wolf);
    player.waitFor("myskill.close");
    player.wait(1500ms);
    constexpr std::string_view back = "myskill.pageBox.backPage", next = "myskill.pageBox.nextPage";
    using Names = std::vector<std::string>;
    struct Step {
      std::string_view press;
      Names names;
      bool backOn, nextOn;
    };
    const Step steps[] = {
        {"", {"沉锚击", "海风祝福", "铁壁", "雷霆一击"}, false, true},
        {next, {"海风祝福", "铁壁", "雷霆一击", "破浪斩"}, true, true},
        {next, {"铁壁", "雷霆一击", "破浪斩", "海雾援护"}, true, false},
        {next, {"铁壁", "雷霆一击", "破浪斩", "海雾援护"}, true, false},  // the last skill is already shown
        {back, {"海风祝福", "铁壁", "雷霆一击", "破浪斩"}, true, true},
        {next, {"铁壁", "雷霆一击", "破浪斩", "海雾援护"}, true, false},
    };
    for (const Step& step : steps) {
      if (!step.press.empty()) pressArrow(step.press);
      SCOPED_TRACE(std::string(step.press));
      EXPECT_EQ(slotNames(), step.names);
      EXPECT_EQ(arrowEnabled(back), step.backOn);
      EXPECT_EQ(arrowEnabled(next), step.nextOn);
    }
    screenshot("partner-skill-shifted-" + std::to_string(int(screen.width)));

    // 铁锚巴洛 has four skills (沉锚击, 连环铳, 破浪斩, 海风祝福): the shift is kept, so its last two show and the
    // slots after them are empty.
    selectRow(0);
    EXPECT_EQ(slotNames(), (Names{"破浪斩", "海风祝福"}));
    EXPECT_TRUE(arrowEnabled(back));
    EXPECT_FALSE(arrowEnabled(next));
    for (const auto& slot : player.findAll("inbox.inbtn") | std::views::drop(2)) EXPECT_FALSE(slot->visible());
    pressArrow(back);
    EXPECT_EQ(slotNames(), (Names{"连环铳", "破浪斩", "海风祝福"}));
    EXPECT_TRUE(arrowEnabled(back));
    EXPECT_FALSE(arrowEnabled(next));
  }

  /// The figures that stand on the stands, the giver's first.
  std::vector<rt::Rect> standingFigures() {
    const auto centre = player.find("centre.deckBg")->parent().as<rt::Container>();
    std::vector<rt::Rect> figures;
    for (int i = 0; i < centre->numChildren(); ++i) {
      const auto child = centre->getChildAt(i);
      if (child->name().starts_with("PartnerAnimation_")) figures.push_back(child->globalBounds());
    }
    std::ranges::sort(figures, {}, &rt::Rect::x);
    return figures;
  }
};

TEST_P(PartnerSkillJourney, RankUpDismissalAndTheirTexts) {
  player.logIn(GetParam());
  openManagement();
  // The page arrows leave every skill's tick clear.
  for (const auto& arrow : {player.find("myskill.pageBox.backPage"), player.find("myskill.pageBox.nextPage")}) {
    for (const auto& tick : player.findAll("inbox.opennow")) {
      if (!tick->visible()) continue;
      EXPECT_FALSE(arrow->globalBounds().intersects(tick->globalBounds())) << arrow->name();
    }
  }
  screenshot("partner-skill");

  if (!isTouch()) {  // the touch list shows five rows at a time
    selectRow(5);
    EXPECT_FALSE(player.sees("inbox.lvstage")) << "海狼格雷 has no rank above";
  }

  selectRow(0);
  player.click("inbox.lvstage");
  player.waitForText("等级或者橙色好感度不够！");

  selectRow(1);
  const std::string before = text("infopartner.fightcapacity");
  const int asked = server.countReceived(kActivityList);
  player.click("inbox.lvstage");
  player.waitForText("花费400好感度");
  player.click(AlertBox::instance()->okBtn());
  player.waitForRequest(kRankUpRequest);
  player.waitForText("伙伴升阶成功");
  player.wait(1s);
  screenshot("partner-skill-rank-up");
  player.wait(5s);
  EXPECT_GT(rt::toInt(rt::Value(text("infopartner.fightcapacity"))), rt::toInt(rt::Value(before)));
  EXPECT_EQ(PartnerData::stored()->getFormationPartnerByID(5003)->m_Quality, 5);
  player.waitUntil("10150 again", [&] { return server.countReceived(kActivityList) > asked; });

  selectRow(3);  // 火药桶托比, in the formation: no question
  const int listsAsked = server.countReceived(kActivityList);
  player.click("infopartner.layoff");
  player.waitForRequest(kDismissRequest);
  player.waitForText("解雇成功返还好感度");
  player.waitUntil("10150 after the dismissal", [&] { return server.countReceived(kActivityList) > listsAsked; });
  player.wait(1s);
  EXPECT_EQ(PartnerData::stored()->getIndexByID(5005), -1) << "火药桶托比 is gone";
  EXPECT_FALSE(CompanionData::getExItemBaseVOByID(5005));
  // The first partner is picked in its place: its row is lit, the panel shows it and its skill tree is drawn.
  const auto picked = player.findAll("labelpartner.package").at(0);
  EXPECT_TRUE(picked.cast<ToggleButton>()->isSelected());
  // Its gold name reads on the lit row, sampled right of the name and below the row's mark.
  const rt::Rect row = picked->globalBounds();
  const std::uint32_t behind = player.pixelAt({row.x + row.width * 0.9, row.y + row.height * 0.8});
  const std::uint32_t gold =
      XMLHelper::getColorByQualityByPartner(PartnerData::stored()->getFormationPartnerByID(5002)->m_Quality);
  EXPECT_GE(layout::contrast(gold, behind), 3) << std::hex << gold << " on " << behind;
  EXPECT_EQ(text("myskill.infopartner.levelnum"), "78") << "铁锚巴洛";
  EXPECT_NE(text("myskill.infopartner.life"), "");
  EXPECT_TRUE(std::ranges::any_of(player.findAll("myskill.nameskill"), [](const auto& name) {
    return !name.template cast<rt::TextBox>()->text().empty();
  })) << "the skill tree names its skills";
  screenshot("partner-skill-after-dismissal");
  player.click("myskill.close");
  player.waitUntilGone("myskill.close");
}

/// With the last partner of the list dismissed, nothing is selected: the panel shows no stats, and the line-up's
/// power falls at once.
TEST_P(PartnerSkillJourney, TheLastDismissalEmptiesThePanelAndLowersThePower) {
  server.prepare([](Player& p) { p.state<sandbox::Character>().partners.resize(2); });  // the captain and 铁锚巴洛
  player.logIn(GetParam());
  openManagement();
  ASSERT_NE(text("myskill.infopartner.life"), "");
  const int power = role()->fightTotal();
  player.click("infopartner.layoff");
  player.waitForRequest(kDismissRequest);
  player.waitForText("被解雇了");
  player.wait(500ms);
  EXPECT_LT(role()->fightTotal(), power) << "铁锚巴洛 stood in the line-up";
  for (const char* key : {"myskill.infopartner.life", "myskill.infopartner.strength", "myskill.infopartner.levelnum",
                          "myskill.infopartner.fightcapacity"}) {
    EXPECT_EQ(text(key), "") << key;
  }
  screenshot("partner-skill-none");
}

TEST_P(PartnerSkillJourney, DismissingTheLastPagesOnlyPartnerLeavesThePageThatIsLeft) {
  if (isTouch()) GTEST_SKIP() << "the touch builds scroll one list";
  player.logIn(GetParam());
  openManagement();
  player.click("labelpartner.pageBox.nextPage");
  player.wait(1500ms);
  ASSERT_EQ(text("labelpartner.pageBox.spotpage"), "2/2");
  selectRow(0);  // 小海豹波波
  player.click("infopartner.layoff");
  player.waitForText("被解雇了");
  player.wait(1500ms);
  EXPECT_EQ(text("labelpartner.pageBox.spotpage"), "1/1");
  EXPECT_TRUE(player.sees("labelpartner.partner_1")) << "the first page's rows show";
}

TEST_P(PartnerSkillJourney, ExperienceIsInheritedOncePerGiver) {
  player.logIn(GetParam());
  openManagement();
  selectRow(4);
  EXPECT_EQ(text("myskill.infopartner.levelnum"), "70");
  const int power = role()->fightTotal();
  player.click("infopartner.succeed");
  player.waitFor("centre.smriti");
  player.wait(1s);
  // The list comes from the server: 铁锚巴洛 (level 78), 红雀米娅, 船医露珂, 火药桶托比, 老舵手葛恩 (70), 海狼格雷
  // (68) and 小海豹波波 (66).
  onto(5, "centre.rightPedestal");
  onto(6, "centre.leftPedestal");
  player.waitForText("传承者的总经验值必须大于继承者");
  EXPECT_TRUE(player.waitFor("centre.smriti").cast<Button>()->disabled());
  onto(0, "centre.leftPedestal");
  onto(4, "centre.rightPedestal");
  EXPECT_FALSE(player.waitFor("centre.smriti").cast<Button>()->disabled());
  screenshot("inheritance");
  const int asked = server.countReceived(kActivityList);
  player.click("centre.smriti");
  player.waitForRequest(kGiveExpRequest);
  EXPECT_THAT(server.received(kGiveExpRequest), Words(0, Player::kCharacterId, 5002, 5006));
  player.waitForText("传承成功!Lv.70~~Lv.");
  player.wait(300ms);
  screenshot("inheritance-done");
  player.waitUntil("10150 again", [&] { return server.countReceived(kActivityList) > asked; });
  player.wait(1s);
  EXPECT_EQ(text("centre.lagetext"), "") << "both stands are empty";
  EXPECT_GT(CompanionData::getExItemBaseVOByID(5006)->level, 70) << "the registry has the new level";
  EXPECT_EQ(CompanionData::getExItemBaseVOByID(5002)->jicheng, 1);
  onto(0, "centre.leftPedestal");
  player.waitForText("该伙伴已经传承过");
  player.click("close");
  player.waitUntilGone("centre.smriti");
  // The management beneath shows the heir at its new level, and the head the line-up's new power.
  player.wait(500ms);
  EXPECT_EQ(text("myskill.infopartner.levelnum"), std::to_string(CompanionData::getExItemBaseVOByID(5006)->level));
  EXPECT_LT(role()->fightTotal(), power) << "铁锚巴洛 stands in the line-up and gave its experience away";
}

/// As a player on the small screen meets it: the roster's partner stands on the giver's stand, an heir picked up by a
/// press on its head and put down by a press on the other stand joins it, each on its own pedestal, and the two
/// inherit.
TEST_P(PartnerSkillJourney, TheRostersPartnerGivesToAnHeirPutOnItsStandByPresses) {
  player.logIn(GetParam(), {960, 640});
  goTo(player, isTouch(), Place::Roster);
  choosePartner(player, isTouch(), 2);  // 红雀米娅
  player.click("infopartner.inheritance");
  player.waitFor("centre.smriti");
  player.waitUntil("红雀米娅 on the giver's stand", [&] { return text("centre.lagetext") == "红雀米娅"; });
  EXPECT_EQ(text("centre.leftRole_Level"), "LV.76");
  EXPECT_EQ(text("centre.inhtext"), "");
  EXPECT_EQ(text("centre.rightRole_Level"), "LV.0");
  EXPECT_TRUE(player.waitFor("centre.smriti").cast<Button>()->disabled());
  // A stand's name plate shows while it names somebody, so that the empty stand has no bare plate under its level.
  EXPECT_TRUE(player.sees("centre.lageBg"));
  EXPECT_FALSE(player.sees("centre.inhBg")) << "no bare plate under the empty stand";
  // 小海豹波波, put down by a press on the pedestal's lower rim
  player.press(player.findAll("headbox.alonehead").at(6));
  player.release();
  const rt::Rect pedestal = player.find("centre.rightPedestal")->globalBounds();
  player.clickAt({pedestal.x + pedestal.width / 2, pedestal.y + pedestal.height - 4});
  player.wait(300ms);
  EXPECT_EQ(text("centre.inhtext"), "小海豹波波");
  EXPECT_EQ(text("centre.rightRole_Level"), "LV.66");
  EXPECT_EQ(text("centre.lagetext"), "红雀米娅") << "the giver keeps its stand";
  EXPECT_TRUE(player.sees("centre.inhBg")) << "the heir's name on its plate";
  EXPECT_FALSE(player.waitFor("centre.smriti").cast<Button>()->disabled());
  const auto figures = standingFigures();
  ASSERT_EQ(figures.size(), 2u) << "nothing is carried any more";
  for (int i = 0; i < 2; ++i) {
    const rt::Rect base = player.find(i == 0 ? "centre.leftPedestal" : "centre.rightPedestal")->globalBounds();
    EXPECT_GE(figures[i].y + figures[i].height, base.y) << i << ": the feet stand on its own pedestal";
    EXPECT_LE(figures[i].y + figures[i].height, base.y + base.height) << i;
    EXPECT_GE(figures[i].center().x, base.x) << i;
    EXPECT_LE(figures[i].center().x, base.x + base.width) << i;
  }
  screenshot("inheritance-small");
  player.click("centre.smriti");
  player.waitForRequest(kGiveExpRequest);
  EXPECT_THAT(server.received(kGiveExpRequest), Words(0, Player::kCharacterId, 5003, 5008));
  player.waitForText("传承成功!Lv.66~~Lv.");
  player.waitUntil("both stands emptied", [&] { return text("centre.lagetext").empty(); });
  EXPECT_EQ(text("centre.inhtext"), "");
  EXPECT_FALSE(player.sees("centre.lageBg") || player.sees("centre.inhBg")) << "plates left bare";
  EXPECT_TRUE(standingFigures().empty());
  EXPECT_EQ(PartnerData::stored()->getFormationPartnerByID(5003)->m_bInherit, 1) << "红雀米娅 has given";
  screenshot("inheritance-small-done");
  layout::check();  // the given partner's "已传" reads over his portrait
}

// A partner dragged from his head and let go over a stand is put down there, as a press on the stand would; a drag
// let go elsewhere leaves him carried.
TEST_P(PartnerSkillJourney, AHeadDraggedOntoAStandIsPutDownThere) {
  constexpr rt::Size kScreens[] = {{800, 480}, {960, 640}, {1250, 650}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    player.logIn(GetParam(), screen);
    openInheritance();
    const auto middle = [](const rt::Rect& box) { return rt::Point{box.x + box.width / 2, box.y + box.height / 2}; };
    const auto head = [&](int i) { return middle(player.findAll("headbox.alonehead").at(i)->globalBounds()); };
    const rt::Rect left = player.find("centre.leftPedestal")->globalBounds();
    const rt::Rect right = player.find("centre.rightPedestal")->globalBounds();
    player.dragFrom(head(0), middle(left));
    player.wait(300ms);
    EXPECT_EQ(text("centre.lagetext"), "铁锚巴洛");
    EXPECT_EQ(standingFigures().size(), 1u) << "nothing is carried any more";
    // Let go beside the stands: still carried, and the next press on a stand puts him down.
    player.dragFrom(head(4), {right.x - 60, right.y - 60});
    player.wait(300ms);
    EXPECT_EQ(text("centre.inhtext"), "");
    player.swipeFrom(head(6), middle(right));
    player.wait(300ms);
    EXPECT_EQ(text("centre.inhtext"), "小海豹波波") << "a quick swipe onto the stand";
    EXPECT_FALSE(player.waitFor("centre.smriti").cast<Button>()->disabled());
    EXPECT_EQ(standingFigures().size(), 2u);
  });
}

TEST_P(PartnerSkillJourney, ALargeScreenStandsTheFiguresOnTheirPedestalsInsideTheWindow) {
  player.logIn(GetParam(), {1920, 1080});
  openInheritance();
  expectOnStage("bg", {1920, 1080});
  // The portraits fill the places kept for them, which are hidden.
  const auto child = [](const rt::Ref<rt::Node>& frame, bool placeholder) -> rt::Ref<rt::Node> {
    const auto holder = frame.cast<rt::Container>();
    for (int i = 0; i < holder->numChildren(); ++i) {
      if (holder->getChildAt(i)->name().empty() != placeholder) return holder->getChildAt(i);
    }
    return nullptr;
  };
  const auto frames = player.findAll("alonehead.headImage");
  ASSERT_FALSE(frames.empty());
  player.waitUntil("the portraits are in",
                   [&] { return std::ranges::all_of(frames, [&](auto& f) { return bool(child(f, false)); }); });
  for (const auto& frame : frames) {
    EXPECT_NEAR(child(frame, false)->globalBounds().width, child(frame, true)->globalBounds().width, 2);
  }
  onto(0, "centre.leftPedestal");
  onto(4, "centre.rightPedestal");
  EXPECT_EQ(text("centre.lagetext"), "铁锚巴洛");
  EXPECT_EQ(text("centre.inhtext"), "老舵手葛恩");
  EXPECT_FALSE(player.waitFor("centre.smriti").cast<Button>()->disabled());
  const auto figures = standingFigures();
  ASSERT_EQ(figures.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const rt::Rect figure = figures[i];
    const rt::Rect base = player.find(i == 0 ? "centre.leftPedestal" : "centre.rightPedestal")->globalBounds();
    const double feet = figure.y + figure.height;
    EXPECT_GE(feet, base.y) << i << ": the feet stand on the pedestal";
    EXPECT_LE(feet, base.y + base.height) << i;
    const rt::Rect title = player.find(i == 0 ? "centre.giverTag" : "centre.receiverTag")->globalBounds();
    EXPECT_FALSE(figure.intersects(title)) << i << ": the figure leaves its title free";
    EXPECT_FALSE(figure.intersects(player.find("headbox.headBg")->globalBounds())) << i;
  }
  screenshot("inheritance-large");
}

TEST_P(PartnerSkillJourney, ALargeScreenLaysTheManagementOutForItsSize) {
  player.logIn(GetParam(), {1920, 1080});
  openManagement();
  expectOnStage("myskill.baGround", {1920, 1080});
  const rt::Rect frame = player.find("myskill.baGround")->globalBounds();
  EXPECT_GT(frame.width, 1600) << "the window is drawn for the large screen";
  EXPECT_TRUE(frame.contains(player.find("infopartner.replskill")->globalBounds()));
}

TEST_P(PartnerSkillJourney, TheCaptainAloneHasNoPartnersToManage) {
  server.prepare([](Player& p) { p.state<sandbox::Character>().partners.resize(1); });
  player.logIn(GetParam());
  player.click("ibSkillSp.ibSkill");
  player.waitForText("您还没有伙伴");
  EXPECT_FALSE(player.sees("myskill.close"));
}

TEST_P(PartnerSkillJourney, APartnerNamedAtOpeningIsSelectedWhereTheListShowsIt) {
  player.logIn(GetParam());
  int seal = 0;
  for (const auto& partner : CompanionData::exItemBaseVOList()) seal = partner->itemid == 1039 ? partner->id : seal;
  rt::sendNotification("InitPartnerSkillWnd", seal);
  player.waitFor("myskill.close");
  player.wait(1500ms);
  // The web build turns to the page that holds it; the touch list opens at its top, and each row picks what it shows.
  EXPECT_EQ(text("labelpartner.partner_1"), isTouch() ? "铁锚巴洛" : "小海豹波波");
  selectRow(0);
  player.wait(1500ms);
  EXPECT_TRUE(player.findAll("labelpartner.package").at(0).cast<ToggleButton>()->isSelected());
  player.click("myskill.close");
  player.waitUntilGone("myskill.close");
}

TEST_P(PartnerSkillJourney, TheBackKeyClosesTheWindowOpenedAgainAfterItsClose) {
  player.logIn(GetParam());
  openManagement();
  player.click("myskill.close");
  player.waitUntilGone("myskill.close");
  openManagement();
  player.pressKey(rt::key::Back);
  player.waitUntilGone("myskill.close");
  EXPECT_FALSE(player.seesText("退出确认")) << "the back key asked to quit";
}

TEST_P(PartnerSkillJourney, AnOpenedSkillBurstsOnItsSlot) {
  player.logIn(GetParam());
  expectTheOpenedSkillBurstsOnItsSlot();
}

TEST_P(PartnerSkillJourney, AnOpenedSkillBurstsOnItsSlotOnTheLargeScreen) {
  player.logIn(GetParam(), {1920, 1080});
  expectTheOpenedSkillBurstsOnItsSlot();
}

TEST_P(PartnerSkillJourney, TheSkillArrowsPageThroughALongSkillList) { expectTheSkillsToPage({1024, 768}); }

TEST_P(PartnerSkillJourney, TheSkillArrowsPageThroughALongSkillListOnASmallScreen) {
  expectTheSkillsToPage({800, 480});
}

PLAY_IN_BOTH_BUILDS(PartnerSkillJourney);

}  // namespace
}  // namespace kesra::test
