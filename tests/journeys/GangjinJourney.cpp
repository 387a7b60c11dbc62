#include <algorithm>
#include <cstdlib>
#include <functional>

#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/ToggleButton.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "sandbox/server/features/Character.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "support/layout/LayoutCheck.h"
#include "ui/list/PagePoint.h"

namespace kesra::test {
namespace {

constexpr int kAuraLevelUp = 10357, kAuraReset = 10358, kAuraPractice = 10359;

/// The veteran's partners, none of whom has begun an aura style.
class GangjinJourney : public BothBuildsJourney {
 protected:
  void openAura() {
    player.logIn(GetParam());
    player.click("GjSp.Gj");
    player.waitFor("right.cysExp.rbtn.gangjin1");
    player.wait(1s);
  }
  static int firstPartner() { return CompanionData::exItemBaseVOList().at(0)->id; }

  /// Fills the first style's bar with the maximum practice, which shows the full bar's caption.
  void fillTheBar() {
    player.click("right.cysExp.rbtn.gangjin3");
    player.click("okBtn");
    player.waitForText("历练转换成功！");
    player.wait(500ms);
  }

  /// The full bar's caption lies wholly on the points' parchment or wholly off it, never across its edge.
  void expectTheCaptionClearOfTheParchmentsEdge() {
    ASSERT_TRUE(player.sees("right.cysExp.TupoExp"));
    const rt::Rect caption = player.find("right.cysExp.TupoExp")->globalBounds();
    const rt::Rect paper = player.find("right.stylePage.paper")->globalBounds();
    EXPECT_TRUE(paper.contains(caption) || !paper.intersects(caption))
        << "可突破 at y " << caption.y << " to " << caption.y + caption.height << ", the parchment ends at "
        << paper.y + paper.height;
  }
};

TEST_P(GangjinJourney, PracticeFillsTheBarAndTheShiningPointRaisesTheLevel) {
  openAura();
  EXPECT_EQ(player.textOf("right.cysExp.exptxt"), "0/200");
  EXPECT_EQ(player.textOf("right.cysExp.mytupo2"), "500") << "the breakthrough points of the character record";
  player.click("right.cysExp.rbtn.gangjin1");
  player.waitForText("历练转换成功！");
  EXPECT_THAT(server.received(kAuraPractice), Words(0, 0, firstPartner(), 3, 100));
  EXPECT_EQ(player.textOf("right.cysExp.exptxt"), "100/200");
  // The figures read on the fill they stand on: its middle left of the bar's middle, under "100/".
  player.wait(500ms);
  const rt::Rect bar = player.find("right.cysExp.exp1")->globalBounds();
  const std::uint32_t fill = player.pixelAt({bar.x + bar.width * 0.42, bar.y + bar.height * 0.55});
  EXPECT_GE(layout::contrast(0xFFF3D0, fill), 3) << std::hex << "the fill " << fill;

  player.click("right.cysExp.rbtn.gangjin3");
  player.waitForText("是否消耗最大历练？");
  player.waitForText("历练：100.");
  player.click("okBtn");
  player.waitForText("历练转换成功！");
  EXPECT_THAT(server.received(kAuraPractice), Words(0, 0, firstPartner(), 3, testing::_));
  EXPECT_EQ(player.textOf("right.cysExp.exptxt"), "");
  player.wait(500ms);
  expectTheCaptionClearOfTheParchmentsEdge();
  screenshot("aura-full");

  player.click("right.stylePage.dian.shineClose");
  player.waitForText("升级成功！");
  EXPECT_THAT(server.received(kAuraLevelUp), Words(0, 0, firstPartner(), 3));
  EXPECT_EQ(player.textOf("right.cysExp.exptxt"), "0/400");
  EXPECT_EQ(player.textOf("right.cysExp.mytupo2"), "495") << "the first level costs 5";
}

TEST_P(GangjinJourney, EachStyleTabShowsTheTenPointsOfItsOwnPage) {
  openAura();
  const auto shownPoints = [&] {
    return std::ranges::count_if(player.findAll("right.stylePage.dian.point"), [](const rt::Ref<rt::Node>& point) {
      bool drawn = point->isOnStage();
      for (rt::Ref<rt::Node> up = point; drawn && up; up = up->parent()) drawn = up->visible();
      return drawn;
    });
  };
  for (const char* tab : {"mid.gangjin2", "mid.gangjin3", "mid.gangjin1"}) {
    SCOPED_TRACE(tab);
    player.click(tab);
    player.wait(300ms);
    EXPECT_EQ(shownPoints(), 10);
  }
}

TEST_P(GangjinJourney, ALargeScreenLaysTheWindowOutForItsSizeWithThePartnersInside) {
  player.logIn(GetParam(), {1920, 1080});
  player.click("GjSp.Gj");
  player.waitFor("right.cysExp.rbtn.gangjin1");
  player.wait(1s);
  expectOnStage("bg", {1920, 1080});
  const rt::Rect frame = player.find("bg")->globalBounds();
  EXPECT_GT(frame.width, 1600) << "the window is drawn for the large screen";
  int names = 0;
  for (const auto& name : player.findAll("package")) {
    bool drawn = name->isOnStage();
    for (rt::Ref<rt::Node> up = name; drawn && up; up = up->parent()) drawn = up->visible();
    if (!drawn) continue;
    ++names;
    EXPECT_TRUE(frame.contains(name->globalBounds())) << "a partner's name outside the window";
    // A touch cell's name stands just below its portrait.
    if (const auto portrait = name->parent()->getChildByName("iconImg"); portrait && portrait->height() > 0) {
      const rt::Rect face = portrait->globalBounds();
      EXPECT_NEAR(name->globalBounds().y, face.y + face.height, 12);
    }
  }
  EXPECT_GE(names, 4);
  // Across the bonuses, the window's pieces cover its paper from side to side in either build: the touch builds,
  // which show no page of eight entries, leave no bare column where the mouse build's would be.
  const auto background = player.find("bg");
  const rt::Rect plate = player.find("mid.bonusPlate")->globalBounds(), paper = frame.inflated(-40, -40);
  EXPECT_GT(
      search::coveredShare(background->parent(), plate.y + plate.height / 2, paper.x, paper.right(), {background}),
      0.85);
  // The touch list doubles its y on the large screen, as every list does, and still stands where the layout puts
  // its first entry: at the top of the strip, above the window's foot.
  if (isTouch()) {
    double top = 1e9;
    for (const auto& cell : player.findAll("strip.labelpartner")) top = std::min(top, cell->localToGlobal({0, 0}).y);
    EXPECT_NEAR(top, player.find("strip")->localToGlobal({0, 0}).y, 1);
  }
  fillTheBar();
  expectTheCaptionClearOfTheParchmentsEdge();
  // The full bar's glow lies along the whole bar.
  const rt::Rect bar = player.find("right.cysExp.exp1")->globalBounds();
  const rt::Rect glow = player.find("right.cysExp.exp2")->globalBounds();
  EXPECT_NEAR(glow.x, bar.x, 2);
  EXPECT_NEAR(glow.x + glow.width, bar.x + bar.width, 2);
}

TEST_P(GangjinJourney, ALargeScreensPartnerStripLightsTheDotOfItsPage) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build pages its partners with arrows";
  player.logIn(GetParam(), {1920, 1080});
  player.click("GjSp.Gj");
  player.waitFor("right.cysExp.rbtn.gangjin1");
  player.wait(1s);
  // The strip's dots stand where the layout's template of a dot was.
  rt::Ref<PagePoint> dots;
  const std::function<void(const rt::Ref<rt::Node>&)> look = [&](const rt::Ref<rt::Node>& node) {
    if (const auto found = node.as<PagePoint>(); found && found->visible()) dots = found;
    if (const auto container = node.as<rt::Container>()) {
      for (const auto& child : container->children()) look(child);
    }
  };
  look(rt::stage());
  ASSERT_TRUE(dots);
  ASSERT_GE(dots->numChildren(), 2) << "more partners than the strip shows";
  // The middle of a dot, as the screen shows it.
  const auto middle = [&](int index) { return player.pixelAt(dots->getChildAt(index)->globalBounds().center()); };
  const int lit = dots->getCurrent();
  const int other = lit == 0 ? 1 : 0;
  EXPECT_GE(layout::contrast(middle(lit), middle(other)), 2.0)
      << std::hex << "the lit dot " << middle(lit) << " against " << middle(other);
}

TEST_P(GangjinJourney, ALargeScreensGreyedPageArrowsLeaveThePartnerPicked) {
  if (isTouch()) GTEST_SKIP() << "the touch builds scroll their partners";
  player.logIn(GetParam(), {1920, 1080});
  player.click("GjSp.Gj");
  player.waitFor("right.cysExp.rbtn.gangjin1");
  player.click("left.package.1");
  ASSERT_TRUE(player.sees("right.reset")) << "a partner's page, which has a reset";
  ASSERT_EQ(player.textOf("left.pageBox.spotpage"), "1/1");
  player.click("left.pageBox.nextPage");
  player.click("left.pageBox.backPage");
  EXPECT_TRUE(player.sees("right.reset")) << "the partner is still shown, not the main character";
  EXPECT_TRUE(player.find("left.package.1").cast<ToggleButton>()->isSelected());
}

TEST_P(GangjinJourney, ALargeScreenShowsTheTopLevelOnThePointsParchment) {
  server.prepare([](sandbox::Player& veteran) { veteran.state<sandbox::Character>().practice = 20000; });
  player.logIn(GetParam(), {1920, 1080});
  player.click("GjSp.Gj");
  player.waitFor("right.cysExp.rbtn.gangjin1");
  for (int level = 1; level <= 10; ++level) {
    player.click("right.cysExp.rbtn.gangjin3");
    player.click("okBtn");
    player.click("right.stylePage.dian.shineClose");
    player.waitUntil("the level-up", [&] { return server.countReceived(kAuraLevelUp) == level; });
    player.wait(300ms);
  }
  EXPECT_EQ(player.textOf("right.cysExp.mytupo4"), "已突破至顶级！");
  const rt::Rect paper = player.find("right.stylePage.paper")->globalBounds();
  const rt::Rect tens = player.find("right.stylePage.lvNumber2")->globalBounds();
  const rt::Rect units = player.find("right.stylePage.lvNumber")->globalBounds();
  EXPECT_TRUE(paper.contains(tens) && paper.contains(units)) << "both digits of 10 on the parchment";
  EXPECT_LT(tens.x, units.x);
  screenshot("aura-top-large");
}

TEST_P(GangjinJourney, ALargeScreensStarPointsStandOnCleanParchment) {
  player.logIn(GetParam(), {1920, 1080});
  player.click("GjSp.Gj");
  player.waitFor("right.cysExp.rbtn.gangjin1");
  player.wait(1s);
  const auto channelsApart = [](std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return most;
  };
  int points = 0;
  for (const auto& area : player.findAll("right.stylePage.dian.hit")) {
    bool drawn = area->isOnStage();
    for (rt::Ref<rt::Node> up = area; drawn && up; up = up->parent()) drawn = up->visible();
    if (!drawn) continue;
    ++points;
    // The left edge of a point's press area lies beside its medal: it shows the parchment just outside it.
    const rt::Rect box = area->globalBounds();
    const double middle = box.y + box.height / 2;
    const std::uint32_t inside = player.pixelAt({box.x + 1, middle});
    const std::uint32_t outside = player.pixelAt({box.x - 2, middle});
    EXPECT_LE(channelsApart(inside, outside), 1)
        << std::hex << inside << " inside a point's box, " << outside << " beside it";
  }
  EXPECT_EQ(points, 10);
}

TEST_P(GangjinJourney, TheMainCharacterHasNoResetAndAPartnersResetAsksFirst) {
  openAura();
  EXPECT_FALSE(player.sees("right.reset")) << "the main character comes first";
  if (GetParam() == Scenario::MouseVeteran) {
    player.click("left.package.1");
  } else {
    // A press on the portrait picks the partner as one on the name does.
    player.clickAt(player.findAll("package").at(1)->parent()->getChildByName("iconImg")->globalBounds().center());
  }
  player.click("right.reset");
  player.waitForText("您当前的罡劲等级不足！");
  EXPECT_EQ(server.countReceived(kAuraReset), 0u);

  player.click("right.cysExp.rbtn.gangjin3");
  player.click("okBtn");
  player.waitForText("历练转换成功！");
  player.click("right.stylePage.dian.shineClose");
  player.waitForText("升级成功！");
  player.click("right.reset");
  player.waitForText("罡劲重置");
  player.waitForText("历练值：120 , 突破点：5 , 沙银：500.");
  player.click("okBtn");
  player.waitForText("重置成功！");
  EXPECT_EQ(server.countReceived(kAuraReset), 1u);
  EXPECT_EQ(player.textOf("right.cysExp.exptxt"), "0/200");
}

}  // namespace

PLAY_IN_BOTH_BUILDS(GangjinJourney);

}  // namespace kesra::test
