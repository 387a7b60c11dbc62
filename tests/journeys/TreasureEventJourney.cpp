#include <algorithm>

#include "FoldedMenu.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "modules/treasureactivity/model/TreasureMessages.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kTreasureTimes = 10304, kTreasureBuy = 10360, kTreasureClaim = 10361;

/// The event runs from yesterday for a week.
class TreasureEventJourney : public BothBuildsJourney {
 protected:
  TreasureEventJourney() {
    server.prepare(
        [](Player& visitor) { visitor.state<sandbox::Events>().activities.insert(treasureactivity::kActivity); });
  }

  void openEvent() {
    clickInSecondBar(player, isTouch(), "ZhenBaoSP.ZhenBao");
    player.waitFor("top.buy");
    player.wait(std::chrono::milliseconds(800));
  }
  bool enabled(std::string_view key) const {
    const auto button = player.find(key).cast<Button>();
    return !button->disabled() && button->mouseEnabled();
  }
};

TEST_P(TreasureEventJourney, TheEventCountsDownAndAPollChangesNothing) {
  player.logIn(GetParam());
  openEvent();
  const auto& requests = server.requests();
  EXPECT_TRUE(std::ranges::any_of(requests, [](const auto& request) {
    return request.id == kTreasureTimes && request.body.words() == std::vector<std::int64_t>{0, 214};
  }));
  const std::string first = player.textOf("top.time");
  EXPECT_EQ(first.size(), 9u) << first;  // "hhh:mm:ss": the hours are not limited to 24
  player.wait(std::chrono::seconds(3));
  const std::string later = player.textOf("top.time");
  EXPECT_LT(later, first);
  // The player's head asks about the event every second; an answer that nobody waits for changes nothing.
  server.push(20304, Body().u32(Player::kSerial, 214, 0).u64(0, 1, 0, 1));
  player.wait(std::chrono::seconds(1));
  EXPECT_NE(player.textOf("top.time"), "活动已结束");
  screenshot("treasure-event");
}

TEST_P(TreasureEventJourney, TheFirstPurchaseOfTheDayIsAtHalfPrice) {
  server.prepare([](Player& visitor) { visitor.state<sandbox::Character>().treasureToday = 0; });
  player.logIn(GetParam());
  openEvent();
  player.click("top.buy");
  player.waitForText("将消耗金币：12");
  const double gold = role()->gold();
  player.click("okBtn");
  player.waitForRequest(kTreasureBuy);
  player.waitForText("恭喜获得:海贼珍宝x1");
  EXPECT_EQ(role()->gold(), gold - 12);
  EXPECT_EQ(role()->todayZhenBao(), 1);
  EXPECT_EQ(role()->allZhenBao(), 13);
}

TEST_P(TreasureEventJourney, ABoxIsClaimedOnceTheTotalReachesIt) {
  server.prepare([](Player& visitor) { visitor.state<sandbox::Character>().treasureTotal = 25; });
  player.logIn(GetParam());
  openEvent();
  EXPECT_FALSE(player.sees("under.underkuang.0.reset")) << "claimed at the login";
  EXPECT_TRUE(enabled("under.underkuang.1.reset"));
  EXPECT_FALSE(enabled("under.underkuang.2.reset"));
  player.click("under.underkuang.1.reset");
  player.waitForRequest(kTreasureClaim);
  EXPECT_THAT(server.received(kTreasureClaim), Words(0, 0, 2));
  player.waitForText("领取成功！");
  player.waitUntilGone("under.underkuang.1.reset");
  EXPECT_TRUE(player.sees("under.underkuang.1.lingqu"));
}

TEST_P(TreasureEventJourney, TheDaysCounterResetsThePurchases) {
  server.prepare([](Player& visitor) { visitor.state<sandbox::Character>().treasureToday = 5; });
  player.logIn(GetParam());
  openEvent();
  EXPECT_FALSE(enabled("top.buy"));
  server.push(20289, Player::head().u32(7, 0));
  player.waitUntil("the purchase back", [&] { return enabled("top.buy"); });
  EXPECT_EQ(role()->todayZhenBao(), 0);
  server.push(20289, Player::head().u32(4, 5));
  player.wait(std::chrono::milliseconds(500));
  EXPECT_EQ(role()->todayZhenBao(), 0);
}

}  // namespace

PLAY_IN_BOTH_BUILDS(TreasureEventJourney);

}  // namespace kesra::test
