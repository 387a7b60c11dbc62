#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "FoldedMenu.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/display/ScrollBar.h"
#include "engine/text/TextField.h"
#include "runtime/core/Value.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Notification.h"
#include "sandbox/server/features/Activities.h"
#include "sandbox/server/features/Events.h"
#include "support/driver/BothBuildsJourney.h"
#include "ui/list/ListPanel.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kChargeListRequest = 10153, kTierRequest = 10150, kTierClaimRequest = 10151;

class ChargeRankJourney : public BothBuildsJourney {
 protected:
  /// Two tiers of each ranking are reached; the second ranking runs too.
  void offerTiers() {
    server.prepare([](Player& player) {
      player.state<sandbox::Events>().activities.insert(124);
      auto& list = player.state<sandbox::Activities>().list;
      for (const int tier : {114, 115, 125}) {
        list.push_back({tier, sandbox::Activity::kClaimable, player.nowMs() - 1000, player.nowMs() + 1000000});
      }
    });
  }
  void clickMenu(std::string_view key) { clickInSecondBar(player, isTouch(), key); }
  /// Logs in at that size, opens the ranking with its names and tiers drawn and gives its frame on the stage.
  rt::Rect openedFrameAt(rt::Size screen) {
    player.logIn(GetParam(), screen);
    clickMenu("chargerank.chargerank");
    player.waitForText("海鸥薇拉1");
    player.waitForText("100~499金币");
    player.wait(std::chrono::milliseconds(1200));
    return player.find("chargeRank_rec").cast<rt::Container>()->getChildByName("bg")->getBounds(rt::stage());
  }
  /// Logs in at that size (a fresh client past the first), opens the ranking and gives the list in that part of it.
  rt::Ref<ListPanel> openListIn(rt::Size screen, const char* shown, const char* partKey) {
    if (screen.width > 1250) restart();
    player.logIn(GetParam(), screen);
    clickMenu("chargerank.chargerank");
    player.waitForText(shown);
    player.wait(std::chrono::milliseconds(1200));
    const auto part = player.find(partKey).cast<rt::Container>();
    rt::Ref<ListPanel> list;
    for (int i = 0; i < part->numChildren() && !list; ++i) list = part->getChildAt(i).as<ListPanel>();
    return list;
  }
  bool asked(int id, std::vector<std::int64_t> words) const {
    return std::ranges::any_of(server.requests(),
                               [&](const auto& request) { return request.id == id && request.body.words() == words; });
  }
  rt::Ref<Button> button(std::string_view key) { return player.find(key).cast<Button>(); }
};

TEST_P(ChargeRankJourney, TheListTheTiersAClaimAndTheRefreshLock) {
  offerTiers();
  player.logIn(GetParam());
  clickMenu("chargerank.chargerank");
  // The list keeps the server's order, which is by place.
  player.waitForText("海鸥薇拉1");
  const auto shown = player.texts();
  EXPECT_LT(std::ranges::find(shown, "海鸥薇拉1"), std::ranges::find(shown, "铁锚老汤2"));
  // The captain's own sum is what he has recharged, as the VIP board counts it.
  EXPECT_NE(std::ranges::find(shown, rt::toText(role()->vipExp())), shown.end()) << role()->vipExp();
  EXPECT_TRUE(asked(kChargeListRequest, {0, 0, 113, 0, 0}));
  EXPECT_TRUE(asked(kTierRequest, {0, role()->roleID()}));
  player.waitUntil("a tier to claim", [&] { return button("right_rec.getbonus")->mouseEnabled(); });
  EXPECT_TRUE(player.seesText("100~499金币"));
  player.wait(std::chrono::milliseconds(1200));
  screenshot("charge-rank");

  const auto tiers = server.countReceived(kTierRequest);
  player.click("right_rec.getbonus");
  player.waitForRequest(kTierClaimRequest);
  EXPECT_THAT(server.received(kTierClaimRequest), Words(0, 0, 114, 0));
  player.waitForText("您获得了: ");
  player.waitUntil("the tiers asked again", [&] { return server.countReceived(kTierRequest) > tiers; });

  const auto lists = server.countReceived(kChargeListRequest);
  player.click("leftbotom_rec.refresh");
  player.waitUntil("the list asked again", [&] { return server.countReceived(kChargeListRequest) == lists + 1; });
  EXPECT_FALSE(button("leftbotom_rec.refresh")->mouseEnabled()) << "locked for a while";
  player.wait(std::chrono::milliseconds(5200));
  EXPECT_TRUE(button("leftbotom_rec.refresh")->mouseEnabled());

  rt::sendNotification("rankActivityEnd");
  player.waitUntilGone("right_rec.getbonus");
}

TEST_P(ChargeRankJourney, ThePartnersTipHidesTheTextItLiesOver) {
  offerTiers();
  player.logIn(GetParam());
  clickMenu("chargerank.chargerank");
  player.waitForText("海鸥薇拉1");
  player.wait(std::chrono::milliseconds(1200));
  const auto figure = player.find("leftbeyond_rec.roleAnimation");
  const rt::Rect drawn = figure->globalBounds();
  // By the hat, so that the tip, 20 up from the pointer, lies over the text beside the figure.
  rt::stage()->pointerMove({drawn.x + drawn.width / 2, drawn.y + 40});
  player.wait(std::chrono::milliseconds(300));
  ASSERT_TRUE(player.sees("advaTip"));
  player.checkLayout();
  screenshot("charge-rank-tip");
}

TEST_P(ChargeRankJourney, TheSecondRankingStacksAndClosesOnItsEnd) {
  offerTiers();
  player.logIn(GetParam());
  clickMenu("chargerank2.chargerank2");
  player.waitForText("海鸥薇拉1");
  EXPECT_TRUE(asked(kChargeListRequest, {0, 0, 124, 0, 0}));
  player.waitUntil("a tier to claim", [&] { return button("right_rec.getbonus")->mouseEnabled(); });
  // The countdown writes the time left on each tick from the build on.
  const auto timeLeft = [&] { return player.find("right_rec.time").cast<TextField>()->text(); };
  player.waitUntil("the time left", [&] { return timeLeft().find("  时") != std::string::npos; });
  screenshot("charge-rank-two");
  // Shown again, the window keeps the time its countdown ran on while it was hidden.
  const std::string hidden = timeLeft();
  player.click("chargeRank_rec.close");
  player.waitUntilGone("right_rec.getbonus");
  player.wait(std::chrono::milliseconds(1500));
  clickMenu("chargerank2.chargerank2");
  player.waitFor("right_rec.getbonus");
  EXPECT_NE(timeLeft(), hidden) << "the countdown stood still while the window was hidden";
  EXPECT_NE(timeLeft().find("  时"), std::string::npos) << timeLeft();
  rt::sendNotification("rankActivityTwoEnd");
  player.waitUntilGone("right_rec.getbonus");
}

TEST_P(ChargeRankJourney, OnTheLargeScreenTheWindowAndItsListsAreLaidOutLarge) {
  offerTiers();
  const rt::Rect frame = openedFrameAt({1920, 1080});
  EXPECT_GE(frame.width, 1500) << "doubled across";
  EXPECT_GE(frame.y, 0);
  EXPECT_LE(frame.x + frame.width, 1920);
  EXPECT_LE(frame.y + frame.height, 1080);
  // Both lists are as large as their doubled rows, and stand in the window.
  for (const auto& [key, width] : {std::pair{"leftbotom_rec", 1200.0}, std::pair{"right_rec", 360.0}}) {
    const auto part = player.find(key).cast<rt::Container>();
    rt::Ref<ListPanel> list;
    for (int i = 0; i < part->numChildren() && !list; ++i) list = part->getChildAt(i).as<ListPanel>();
    ASSERT_TRUE(list) << key;
    const rt::Rect box = list->getBounds(rt::stage());
    EXPECT_GE(box.width, width) << key;
    EXPECT_TRUE(frame.contains(box)) << key;
  }
  // The ranking's rows fill their shelf to its end in each build, though the builds size the list differently.
  const auto bottom = player.find("leftbotom_rec").cast<rt::Container>();
  const rt::Rect shelf = bottom->getChildByName("shelf")->getBounds(rt::stage());
  rt::Ref<ListPanel> ranking;
  for (int i = 0; i < bottom->numChildren() && !ranking; ++i) ranking = bottom->getChildAt(i).as<ListPanel>();
  ASSERT_TRUE(ranking);
  const rt::Rect rows = ranking->getBounds(rt::stage());
  EXPECT_TRUE(shelf.contains(rows));
  EXPECT_LE(shelf.y + shelf.height - (rows.y + rows.height), 32) << "no bare stretch below the rows";
  // And the tiers reach down to the claim button.
  const auto side = player.find("right_rec").cast<rt::Container>();
  rt::Ref<ListPanel> tiers;
  for (int i = 0; i < side->numChildren() && !tiers; ++i) tiers = side->getChildAt(i).as<ListPanel>();
  ASSERT_TRUE(tiers);
  const rt::Rect tierRows = tiers->getBounds(rt::stage());
  EXPECT_LE(player.find("right_rec.getbonus")->globalBounds().y - (tierRows.y + tierRows.height), 40)
      << "no bare stretch above the claim button";
  for (const char* key : {"leftbotom_rec.charge", "leftbotom_rec.refresh", "right_rec.getbonus", "right_rec.time"}) {
    EXPECT_TRUE(frame.contains(player.find(key)->globalBounds())) << key;
  }
  EXPECT_GE(player.find("right_rec.time").cast<TextField>()->defaultTextFormat().size.value_or(0), 28);
  // The partner's tip hangs 20 px right of the pointer and 20 px above it, on this screen as on the others.
  const rt::Rect figure = player.find("leftbeyond_rec.roleAnimation")->globalBounds();
  const rt::Point pointer{figure.x + figure.width / 2, figure.y + figure.height / 2};
  rt::stage()->pointerMove(pointer);
  player.wait(std::chrono::milliseconds(300));
  ASSERT_TRUE(player.sees("advaTip"));
  const auto tip = player.find("advaTip");
  const rt::Point at = tip->parent()->globalToLocal(pointer);
  EXPECT_NEAR(tip->x(), at.x + 20, 1);
  EXPECT_NEAR(tip->y(), at.y - 20, 1);
  screenshot("charge-rank-large");
}

TEST_P(ChargeRankJourney, OnALowScreenTheTouchWindowStandsInsideIt) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build's lists keep their sizes, which no window 480 high holds";
  offerTiers();
  const rt::Rect frame = openedFrameAt({800, 480});
  EXPECT_TRUE(rt::Rect(0, 0, 800, 480).contains(frame))
      << frame.x << "," << frame.y << " " << frame.width << "x" << frame.height;
  for (const char* key : {"chargeRank_rec.close", "leftbotom_rec.charge", "leftbotom_rec.refresh", "right_rec.getbonus",
                          "right_rec.time"}) {
    EXPECT_TRUE(frame.contains(player.find(key)->globalBounds())) << key;
  }
  screenshot("charge-rank-low");
}

// The touch builds' ranking holds four rows: they fill its shelf to the end, with no bare stretch below them where a
// fifth would fit, on the low screen and on the usual ones.
TEST_P(ChargeRankJourney, TheTouchRankingsFourRowsFillTheirShelf) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build's list holds six rows of its own height";
  offerTiers();
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}}) {
    const auto list = openListIn(screen, "海鸥薇拉1", "leftbotom_rec");
    ASSERT_TRUE(list) << screen.width;
    const rt::Rect shelf = player.find("leftbotom_rec.shelf")->globalBounds(), rows = list->getBounds(rt::stage());
    EXPECT_TRUE(shelf.contains(rows)) << screen.width;
    EXPECT_LE(shelf.bottom() - rows.bottom(), 16) << screen.width << ": a bare stretch below the rows";
    player.checkLayout();
    screenshot(fmt::format("charge-rank-rows-{}x{}", screen.width, screen.height));
    restart();
  }
}

TEST_P(ChargeRankJourney, TheTiersChestsStandClearOfTheScrollBar) {
  if (isTouch()) GTEST_SKIP() << "the touch builds' lists scroll by dragging, with no bar";
  offerTiers();
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    const auto list = openListIn(screen, "100~499金币", "right_rec");
    ASSERT_TRUE(list);
    const rt::Rect shown = list->getBounds(rt::stage());
    const rt::Rect bar = list->getScrollbar()->getBounds(rt::stage());
    int chests = 0;
    for (const auto& chest : player.findAll("bonusbox")) {
      const rt::Rect box = chest->getBounds(rt::stage());
      if (!chest->visible() || !shown.contains(box)) continue;
      ++chests;
      EXPECT_FALSE(box.intersects(bar)) << screen.width;
    }
    EXPECT_GE(chests, 4) << screen.width;
  }
}

TEST_P(ChargeRankJourney, ADraggedListComesToRestOnAWholeRow) {
  offerTiers();
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    const auto list = openListIn(screen, "海鸥薇拉1", "leftbotom_rec");
    ASSERT_TRUE(list) << screen.width;
    std::vector<double> tops;
    for (const auto& name : player.findAll("name")) {
      if (name->isWithin(*list)) tops.push_back(name->getBounds(rt::stage()).y);
    }
    ASSERT_GE(tops.size(), 2U) << screen.width;
    std::ranges::sort(tops);
    const double pitch = tops[1] - tops[0];
    // Half a row and a little more: the list rests on the next row.
    const rt::Rect view = list->getBounds(rt::stage());
    const double middle = view.x + view.width / 2;
    player.dragFrom({middle, view.y + view.height - 10}, {middle, view.y + view.height - 10 - pitch * 1.6});
    player.wait(std::chrono::seconds(2));
    const double rest = list->getScrollbar()->value();
    EXPECT_NEAR(std::remainder(rest, pitch), 0, 1.5) << screen.width << ": at " << rest << " with rows " << pitch;
    EXPECT_GE(rest, pitch - 1.5) << screen.width << ": the drag moved the list";
  }
}

}  // namespace

PLAY_IN_BOTH_BUILDS(ChargeRankJourney);

}  // namespace kesra::test
