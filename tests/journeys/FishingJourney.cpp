/*
 * Plays the fishing window in both builds against the sandbox server, comparing the requests sent
 * with the texts shown and the role's figures. A test sets up the visitor before logging in where
 * it needs another state, and opens the window only once logged in. Most checks follow a wait for
 * the request or text that the click brings, so that they do not read the state too early.
 */
#include "FoldedMenu.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "sandbox/server/features/Character.h"
#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kFishingCatch = 10253, kFishingActivities = 10150;

class FishingJourney : public BothBuildsJourney {
 protected:
  // Needs a logged-in player. No button of the fold is named to tell that it is open, so the fold
  // is clicked unless the fishing button already shows.
  void openFishing() {
    clickInSecondBar(player, isTouch(), "fishingSp.fishing", "riChangLei");
    player.waitFor("catchFish");
    player.wait(std::chrono::milliseconds(600));
  }

  /// The requests of that id since the last catch.
  int countSinceCatch(int id) const {
    const auto& requests = server.requests();
    int count = 0;
    // Runs from the newest request back to the latest catch: after a catch and two requests of
    // that id it gives 2. With no catch in the log, it counts over the whole log.
    for (auto it = requests.rbegin(); it != requests.rend() && it->id != kFishingCatch; ++it) count += it->id == id;
    return count;
  }
};

TEST_P(FishingJourney, OneCatchIsPaidAndBringsSilver) {
  player.logIn(GetParam());
  openFishing();
  // VIP 5 catches 35 a day, three are made; the fourth costs 2 gold and brings 10000 silver at level 80.
  EXPECT_EQ(player.textOf("fishNumber"), "32");
  EXPECT_EQ(player.textOf("descText3"), "消耗2金币可捕鱼一次,可获得10000沙银");
  // Read before the click, as the checks below compare against these. The window quotes gold, but
  // gift gold is what is paid here.
  const double silver = role()->silver(), giftGold = role()->giftGold();
  player.click("catchFish");
  player.waitForRequest(kFishingCatch);
  // The last word is the number of catches: 1 here, 10 for a batch.
  EXPECT_THAT(server.received(kFishingCatch), Words(0, 0, 1));
  player.waitForText("捕鱼成功,付出2礼金获得10000沙银");
  player.waitForRequest(kFishingActivities);
  EXPECT_EQ(countSinceCatch(kFishingActivities), 1);
  EXPECT_EQ(role()->silver(), silver + 10000);
  EXPECT_EQ(role()->giftGold(), giftGold - 2);
  EXPECT_EQ(role()->hasFishingNum(), 4);
  EXPECT_EQ(player.textOf("fishNumber"), "31");
  player.wait(std::chrono::milliseconds(300));
  screenshot("fishing");
}

TEST_P(FishingJourney, TheFishermanStandsOnAJettyOverTheSea) {
  player.logIn(GetParam());
  openFishing();
  // Right of the fisherman lies the sea with its waves and fish, not a flat fill.
  rt::Rect pool = player.find("fBackground")->globalBounds();
  // The left edge moves before the width is halved: x 100 and width 400 become 300 and 200, where
  // the other order would give x 200.
  pool.x += pool.width / 2;
  pool.width /= 2;
  EXPECT_LT(player.plainShare(pool), 0.3);
}

TEST_P(FishingJourney, OnTheLargeScreenTheWindowIsLaidOutLarge) {
  player.logIn(GetParam(), {1920, 1080});
  openFishing();
  const rt::Rect frame = player.find("bg")->globalBounds();
  EXPECT_GE(frame.width, 1200) << "doubled";
  EXPECT_GE(frame.x, 0);
  EXPECT_LE(frame.x + frame.width, 1920);
  EXPECT_LE(frame.y + frame.height, 1080);
  for (const char* key : {"close", "fBackground", "fishNumber", "descText3", "catchFish", "batchFish"}) {
    const rt::Rect inside = player.find(key)->globalBounds();
    EXPECT_TRUE(inside.x >= frame.x && inside.y >= frame.y && inside.x + inside.width <= frame.x + frame.width &&
                inside.y + inside.height <= frame.y + frame.height)
        << key;
  }
  EXPECT_GE(player.find("descText3").cast<TextField>()->defaultTextFormat().size.value_or(0), 30);
  for (const char* key : {"catchFish", "batchFish"}) {
    const auto& format = player.find(key).cast<Button>()->textFormat();
    // A missing format or size counts as 0, so it fails the check.
    EXPECT_GE(format ? format->size.value_or(0) : 0, 24) << key;
  }
  screenshot("fishing-large");
}

TEST_P(FishingJourney, ABatchIsConfirmedOnceADay) {
  player.logIn(GetParam());
  openFishing();
  player.click("batchFish");
  player.waitForText("批量捕鱼");
  player.waitForText("消耗29金币捕鱼10次，可获得100000沙银");
  player.click("checkbox");
  player.click("okBtn");
  player.waitForRequest(kFishingCatch);
  EXPECT_THAT(server.received(kFishingCatch), Words(0, 0, 10));
  player.waitForText("捕鱼成功");
  player.wait(std::chrono::seconds(4));

  // Ticked and confirmed: the next batch of the day goes at once.
  server.forgetRequests();
  // The log was just emptied, so the wait can only be met by this batch's own request.
  player.click("batchFish");
  player.waitForRequest(kFishingCatch);
  EXPECT_FALSE(player.sees("okBtn"));
  player.wait(std::chrono::seconds(4));

  // The next UTC day asks again.
  host.startedAtMs += 24 * 3'600'000.0;
  server.forgetRequests();
  player.click("batchFish");
  player.waitFor("okBtn");
  EXPECT_EQ(server.countReceived(kFishingCatch), 0);
  player.click("cancelBtn");
  // Gives a request sent late the time to arrive before the count is taken again.
  player.wait(std::chrono::seconds(1));
  EXPECT_EQ(server.countReceived(kFishingCatch), 0);
}

TEST_P(FishingJourney, NoCatchesLeftSendsNothing) {
  // All 35 of the day's catches are used, leaving 35 - 35 = 0.
  server.prepare([](Player& visitor) { visitor.state<sandbox::Character>().fishedToday = 35; });
  player.logIn(GetParam());
  openFishing();
  EXPECT_EQ(player.textOf("fishNumber"), "0");
  EXPECT_EQ(player.textOf("descText3"), "今日捕鱼次数已全部用完。");
  player.click("catchFish");
  player.waitForText("捕鱼次数已达上限");
  EXPECT_EQ(server.countReceived(kFishingCatch), 0);
}

TEST_P(FishingJourney, ARefusalStillAsksForTheActivities) {
  player.logIn(GetParam());
  openFishing();
  // Set before the click, since it stands in for the reply to the next catch only.
  server.replaceNextReply(kFishingCatch, Player::head().u32(4));
  player.click("catchFish");
  player.waitForText("您的货币不足");
  player.waitForRequest(kFishingActivities);
  // Still the three catches made before the test: a refused one is not counted.
  EXPECT_EQ(role()->hasFishingNum(), 3);
  player.click("close");
  player.waitUntilGone("catchFish");
}

}  // namespace

PLAY_IN_BOTH_BUILDS(FishingJourney);

}  // namespace kesra::test
