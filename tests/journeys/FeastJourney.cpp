/*
 * Plays the feast window from login to the end of a spin against the sandbox server. Each test
 * logs in, opens the window with openFeast(), pulls the lever or presses the batch button, then
 * checks the request sent, the texts shown and the moment the buttons answer again. Server state
 * and spin outcomes are set with prepare() before the login, while a single reply is replaced just
 * before the click that asks for it.
 */
#include <algorithm>

#include "data/model/menu/EatVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/FoodDataVO.h"
#include "engine/display/Button.h"
#include "sandbox/server/features/Feast.h"
#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

using sandbox::Feast;
using sandbox::Player;

constexpr int kFeastList = 10209, kFeastSpin = 10208;

class FeastJourney : public BothBuildsJourney {
 protected:
  void openFeast() {
    // Counted before the click, so the wait below ends only on a list request that this opening
    // caused, not on one sent earlier.
    const int asked = server.countReceived(kFeastList);
    player.click("gamingBtnSp.gamingBtn");
    player.waitFor("rocker");
    player.waitUntil("the food list asked", [&] { return server.countReceived(kFeastList) > asked; });
    player.waitForText("Lv.");
    player.wait(std::chrono::milliseconds(600));
  }
  bool enabled(std::string_view key) const { return !player.find(key).cast<Button>()->disabled(); }
  // Reads the client's own role data rather than the window's label; a food missing from the list
  // gives 0.
  int levelOf(int food) const {
    for (const auto& each : role()->foodArr) {
      if (each->foodsID == food) return each->foodsLv;
    }
    return 0;
  }
};

TEST_P(FeastJourney, TheLeverWinsOneFoodThatFliesToItsSlot) {
  player.logIn(GetParam());
  openFeast();
  EXPECT_EQ(player.textOf("times"), "3次");
  EXPECT_EQ(player.textOf("consume"), "0沙银");
  EXPECT_EQ(player.textOf("twoCate.twoLv"), "Lv.3");
  player.click("rocker");
  player.waitForRequest(kFeastSpin);
  // The last word tells the two ways to spin apart: 0 for the lever, 1 for the batch button.
  EXPECT_THAT(server.received(kFeastSpin), Words(0, Player::kCharacterId, 0));
  EXPECT_FALSE(enabled("rocker"));
  player.wait(std::chrono::seconds(2));
  // The reels spin: the foods roll past each reel's window, the blue shell among them within a turn of the reel.
  ASSERT_TRUE(player.sees("foodMC"));
  const rt::Rect reel = player.find("foodMC")->globalBounds();
  // Blue must exceed red by more than 60: 0x2040A0 passes with 160 against 32 + 60 = 92, while a
  // grey fails because its two channels are equal.
  const auto blue = [](std::uint32_t rgb) { return static_cast<int>(rgb & 0xFF) > static_cast<int>(rgb >> 16) + 60; };
  bool shell = false;
  // One look could fall between two foods, so the reel is sampled up to 12 times, 50 ms apart.
  for (int look = 0; look < 12 && !shell; ++look) {
    shell = std::ranges::any_of(player.pixelsIn(reel), blue);
    player.wait(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(shell) << "no food rolls past the spinning reel";
  screenshot("feast-spinning");
  player.waitForText("提升物攻   +  120", std::chrono::seconds(12));
  screenshot("feast-gain");
  EXPECT_EQ(player.textOf("times"), "2次");
  EXPECT_EQ(EatVO::getInstance()->freeNum(), 2);
  player.waitUntil("the lever back", [&] { return enabled("rocker"); });
}

TEST_P(FeastJourney, TheBatchWinsEveryFoodAndALossSaysSo) {
  server.prepare([](Player& visitor) {
    // Outcomes are used up in order: the batch takes the first, the lever pulled after it the
    // loss.
    visitor.state<Feast>().script = {Feast::Outcome::SeveralFoods, Feast::Outcome::Loss};
  });
  player.logIn(GetParam());
  openFeast();
  player.click("stButten");
  player.waitForRequest(kFeastSpin);
  EXPECT_THAT(server.received(kFeastSpin), Words(0, Player::kCharacterId, 1));
  player.waitForText("提升减伤   +  1200", std::chrono::seconds(8));
  // Food 19 first, food 4 last; the last gain's text gives way to the partners' new power.
  for (const char* food : {"提升速度", "提升技防", "提升技攻", "提升物防", "提升物攻"}) {
    player.waitForText(food, std::chrono::seconds(8));
  }
  screenshot("feast-batch-gains");
  player.waitUntil("the first food's level", [&] { return player.textOf("oneCate.oneLv") == "Lv.4"; });
  screenshot("feast-batch-end");
  player.waitUntil("the buttons back", [&] { return enabled("rocker") && enabled("stButten"); });
  // The label read Lv.4 above; this checks that the role data holds the same level for food 4.
  EXPECT_EQ(levelOf(4), 4);
  player.click("rocker");
  player.waitForText("真可惜", std::chrono::seconds(12));
  player.waitUntil("the lever back", [&] { return enabled("rocker"); });
}

TEST_P(FeastJourney, ARefusalGivesTheButtonsBackAndAListTurnsNoReel) {
  player.logIn(GetParam());
  openFeast();
  server.replaceNextReply(kFeastSpin, Player::head().u32(2, 3).u64(0, 0).u32(0).u64(0).u32(0, 0).u64(0).u32(0, 0));
  player.click("rocker");
  player.waitForText("您的货币不足");
  EXPECT_TRUE(enabled("rocker"));
  // The main mediator asks for the list again after each partner list; the window only refills its slots.
  server.push(20209, Player::head().u32(0, 1, 1).u32(Player::kCharacterId, 4, 6).u64(2600));
  // A reel that must not turn gives nothing to wait for, so the test allows the same two seconds
  // after which a real spin shows its foods.
  player.wait(std::chrono::seconds(2));
  EXPECT_FALSE(player.sees("foodMC"));
  EXPECT_EQ(player.textOf("times"), "1次");
  EXPECT_EQ(player.textOf("oneCate.oneLv"), "Lv.6");
  player.click("close");
  player.waitUntilGone("rocker");
}

TEST_P(FeastJourney, FoodsAtTheTopLevelAreFedNoMore) {
  server.prepare([](Player& visitor) {
    for (auto& food : visitor.state<Feast>().foods) food.level = 10, food.experience = 8100;
  });
  player.logIn(GetParam());
  openFeast();
  player.click("rocker");
  player.waitForText("食物已经升到满级，不能继续升级");
  player.click("stButten");
  // The refusal's text may still stand from the lever, so a fixed pause gives a wrongly sent
  // request time to arrive before the count.
  player.wait(std::chrono::seconds(1));
  EXPECT_EQ(server.countReceived(kFeastSpin), 0);
  EXPECT_TRUE(enabled("rocker"));
}

}  // namespace

PLAY_IN_BOTH_BUILDS(FeastJourney);

}  // namespace kesra::test
