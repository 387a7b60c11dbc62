/*
 * Plays the partner recharge window against the sandbox server. A test first seeds the player's
 * server state with activity 167, then logs in and opens the window from the second bar, so the
 * offer has to be in place before openHanren runs. From there the tests either press the claim
 * button and compare the requests the server received, or measure what is drawn at two screen
 * sizes.
 */
#include <algorithm>

#include "FoldedMenu.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "runtime/display/Stage.h"
#include "sandbox/server/features/Activities.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kPartnerListRequest = 10150, kPartnerClaimRequest = 10151;

class PartnerRechargeJourney : public BothBuildsJourney {
 protected:
  /// The first window's activity runs and may be claimed.
  void offerHanren(int state) {
    server.prepare([state](Player& player) {
      player.state<sandbox::Events>().activities.insert(167);
      // The activity began one second ago and ends 1000 seconds ahead, so it is running at login
      // and should outlast the test.
      player.state<sandbox::Activities>().list.push_back({167, state, player.nowMs() - 1000, player.nowMs() + 1000000});
    });
  }
  void openHanren(rt::Size screen = {1250, 650}) {
    player.logIn(GetParam(), screen);
    clickInSecondBar(player, isTouch(), "HanRenSP.HanRen");
    player.waitFor("chakan");
    player.wait(std::chrono::milliseconds(1000));
  }
};

TEST_P(PartnerRechargeJourney, TheClaimFollowsTheServersStateAndTheRoster) {
  offerHanren(sandbox::Activity::kClaimable);
  openHanren();
  const auto& asked = server.requests();
  // Any position among the requests will do; only the id and the exact body words count.
  EXPECT_TRUE(std::ranges::any_of(asked, [](const auto& request) {
    return request.id == kPartnerListRequest &&
           request.body.words() == std::vector<std::int64_t>{0, role()->roleID(), 46};
  })) << "the window's group";
  player.waitUntil("the claim allowed", [&] { return player.find("chakan")->mouseEnabled(); });
  EXPECT_TRUE(player.seesText("x200"));
  EXPECT_NE(player.textOf("DaoJiShi.HDTime"), "活动已结束");
  screenshot("partner-recharge");

  player.click("chakan");
  player.waitForRequest(kPartnerClaimRequest);
  EXPECT_THAT(server.received(kPartnerClaimRequest), Words(0, role()->roleID(), 167, 0));
  player.waitForText("你获得了：");
  // The button is looked up afresh on each poll and must turn disabled once the claim has gone
  // through.
  player.waitUntil("the claim done", [&] { return !player.find("chakan")->mouseEnabled(); });
}

TEST_P(PartnerRechargeJourney, AFullRosterClaimsNothing) {
  offerHanren(sandbox::Activity::kClaimable);
  // With rank 1 the partners already carried reach the limit, so the click is answered with a
  // message although the button is enabled.
  server.prepare([](Player& player) { player.state<sandbox::Character>().rank = 1; });
  openHanren();
  player.waitUntil("the claim allowed", [&] { return player.find("chakan")->mouseEnabled(); });
  player.click("chakan");
  player.waitForText("可携带伙伴已经达到上限");
  // Counted after the refusal text has appeared, when the click has already been handled.
  EXPECT_EQ(server.countReceived(kPartnerClaimRequest), 0u);
}

TEST_P(PartnerRechargeJourney, TheFirstCellShowsThePartnersIconOnEachScreen) {
  offerHanren(sandbox::Activity::kClaimable);
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    // The first size runs on the fresh start; only 1920 needs a restart before logging in again.
    // The offer is prepared once, ahead of the loop, and has to serve both logins.
    if (screen.width > 1250) restart();
    openHanren(screen);
    const auto icon = [&] {
      const auto shown = search::shownFrom(player.waitFor("NeiRong"));
      const auto found = std::ranges::find(shown, "icon", [](const auto& node) { return node->name(); });
      // An empty reference keeps the wait below polling until the icon turns up.
      return found == shown.end() ? rt::Ref<rt::Node>{} : *found;
    };
    player.waitUntil("the partner's icon in the first cell", [&] { return bool(icon()); });
    EXPECT_FALSE(icon()->mouseEnabled()) << screen.width;
  }
}

TEST_P(PartnerRechargeJourney, TheRewardIconsStandInTheMiddleOfTheirSlotsOnEachScreen) {
  offerHanren(sandbox::Activity::kClaimable);
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    if (screen.width > 1250) restart();
    openHanren(screen);
    const auto cells = player.findAll("NeiRong");
    ASSERT_EQ(cells.size(), 3u);
    // The second and third cells hold an item icon each, beside the cell's slot and count.
    for (std::size_t i = 1; i < cells.size(); ++i) {
      const auto cell = cells[i].cast<rt::Container>();
      const rt::Rect slot = cell->getChildByName("slot")->getBounds(rt::stage());
      // The icon is the last child in cell 1 but the last but one in cell 2: with five children,
      // index 4 and index 3.
      const auto icon = cell->getChildAt(cell->numChildren() - (i == 2 ? 2 : 1));
      // Before it is drawn the icon has no width, and its middle would say nothing about its
      // place.
      player.waitUntil("the icon drawn", [&] { return icon->getBounds(rt::stage()).width > 0; });
      const rt::Rect box = icon->getBounds(rt::stage());
      EXPECT_NEAR(box.x + box.width / 2, slot.x + slot.width / 2, 4) << screen.width << ", cell " << i;
      EXPECT_NEAR(box.y + box.height / 2, slot.y + slot.height / 2, 4) << screen.width << ", cell " << i;
    }
  }
}

TEST_P(PartnerRechargeJourney, ThePartnersPanelIsAPictureFromTopToBottom) {
  offerHanren(sandbox::Activity::kClaimable);
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    if (screen.width > 1250) restart();
    openHanren(screen);
    // The figure stands in the panel's lower half; above it the panel is a picture, not a flat fill.
    const rt::Rect panel = player.find("figureBg")->getBounds(rt::stage());
    // The sample is inset by 8 at the left, top and right and ends at the panel's middle: for a
    // height of 400 it runs from 8 to 200 below the top.
    EXPECT_LT(player.plainShare({panel.x + 8, panel.y + 8, panel.width - 16, panel.height / 2 - 8}), 0.5)
        << screen.width;
  }
}

}  // namespace

PLAY_IN_BOTH_BUILDS(PartnerRechargeJourney);

}  // namespace kesra::test
