#include "FoldedMenu.h"
#include "data/model/MainType.h"
#include "runtime/mvc/Notification.h"
#include "sandbox/server/features/Events.h"
#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kConsumeListRequest = 10153;
constexpr std::int64_t kConsumeDayMs = 86'400'000;

class ConsumeRankJourney : public BothBuildsJourney {
 protected:
  void openConsumption() {
    server.prepare([](Player& player) {
      const std::int64_t now = player.nowMs();
      player.state<sandbox::Events>().times[170] = {now - kConsumeDayMs, now + 2 * kConsumeDayMs, now, now};
    });
    player.logIn(GetParam());
    clickInSecondBar(player, isTouch(), "CashRankSP.CashRank");
  }
};

TEST_P(ConsumeRankJourney, TheRunningActivitysPlacesTheTimeAndTheShowcase) {
  openConsumption();
  player.waitForText("海鸥薇拉1");
  EXPECT_THAT(server.received(kConsumeListRequest), Words(0, 0, 170, 0, 0));
  EXPECT_TRUE(player.seesText("铁锚巴洛")) << "the first place's partners";
  EXPECT_TRUE(player.seesText("红雀米娅"));
  EXPECT_FALSE(player.seesText("船医露珂")) << "two at most";
  player.waitUntil("the countdown", [&] { return player.textOf("left.timeCount").find(':') != std::string::npos; });
  player.wait(std::chrono::milliseconds(800));
  screenshot("consume-rank");

  const auto asked = server.countReceived(kConsumeListRequest);
  player.click("left.ALLleftbtn.leftbtn");
  player.waitUntil("asked again", [&] { return server.countReceived(kConsumeListRequest) == asked + 1; });

  const rt::Point placed = player.find("close")->localToGlobal({0, 0});
  rt::sendNotification(MainType::HIDE, {}, MainType::CONSUME_RANK);
  player.waitUntilGone("left.timeCount");

  // Opened again, with its list built, the window is centred by the size it had when it was built.
  clickInSecondBar(player, isTouch(), "CashRankSP.CashRank");
  player.waitForText("海鸥薇拉1");
  const rt::Point again = player.find("close")->localToGlobal({0, 0});
  EXPECT_EQ(again.x, placed.x);
  EXPECT_EQ(again.y, placed.y);
}

}  // namespace

PLAY_IN_BOTH_BUILDS(ConsumeRankJourney);

}  // namespace kesra::test
