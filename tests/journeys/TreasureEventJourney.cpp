/*
 * Plays the treasure event window in both builds against the sandbox server, checking what the
 * window shows, what it sends and what the role's data holds afterwards. The fixture's constructor
 * puts the event into the visitor's state, and openEvent then logs in and opens the window from
 * the second bar. Tests that need other purchase counts register them with server.prepare before
 * openEvent, so that the login already finds them. Later changes arrive through clicks or through
 * server.push.
 */
#include <algorithm>

#include "FoldedMenu.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "modules/treasureactivity/model/TreasureMessages.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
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

  // The wait for the buy button shows that the window is there; the further 800 ms let it settle
  // before bounds and pixels are read.
  void openEvent(rt::Size screen = {1250, 650}) {
    player.logIn(GetParam(), screen);
    clickInSecondBar(player, isTouch(), "ZhenBaoSP.ZhenBao");
    player.waitFor("top.buy");
    player.wait(std::chrono::milliseconds(800));
  }
  /// Each count reads as one number: each digit shown stands against the next.
  void expectCountsReadAsNumbers() const {
    for (const char* count : {"top.leftnumb.", "top.rightnumb."}) {
      const auto digit = [&](int n) { return std::string(count) + "num" + std::to_string(n); };
      // Compares digit 1 with 2, then 2 with 3. A pair with a hidden digit is skipped, so a count
      // of one digit passes unchecked.
      for (int n = 2; n <= 3; ++n) {
        if (!player.sees(digit(n - 1)) || !player.sees(digit(n))) continue;
        // A gap of one pixel is allowed: a digit ending at 40 may be followed by one starting at
        // 41, but not at 42.
        EXPECT_GE(player.find(digit(n - 1))->globalBounds().right() + 1, player.find(digit(n))->globalBounds().x)
            << digit(n);
      }
    }
  }
  /// The buy button's light letters stand in the middle of the button, not below it.
  void expectBuyCaptionInTheMiddle() {
    const rt::Rect bounds = player.find("top.buy")->getBounds(rt::stage());
    const double ratio = rt::stage()->screen()->width() / rt::stage()->stageWidth();
    // The pixels come as one flat list, so the row width must be exact or the rows would shift
    // against each other. Both edges are converted to screen pixels before subtracting: at a ratio
    // of 1.5, edges at 10 and 110 become 15 and 165, a width of 150.
    const int width = rt::toInt(bounds.right() * ratio) - rt::toInt(bounds.x * ratio);
    const auto pixels = player.pixelsIn(bounds);
    const int rows = static_cast<int>(pixels.size()) / width;
    const auto white = [](std::uint32_t rgb) {
      // Weighted brightness, at most 10 * 255 = 2550. White passes, while full yellow without blue
      // reaches only 2295 and does not count as a letter.
      return 3 * (rgb >> 16 & 0xFF) + 6 * (rgb >> 8 & 0xFF) + (rgb & 0xFF) > 2320;
    };
    // If no row holds a light pixel, last stays -1 and the assertion below stops the helper before
    // a middle is worked out.
    int first = rows, last = -1;
    // Inside the rim, whose upper edge has a light line of its own.
    for (int row = rows / 10; row < rows - rows / 10; ++row) {
      const auto line = pixels.begin() + row * width;
      // Only the middle half of the row is searched, which keeps the button's sides out of the
      // result.
      if (std::any_of(line + width / 4, line + width * 3 / 4, white)) first = std::min(first, row), last = row;
    }
    ASSERT_GE(last, 0) << "the caption's letters";
    EXPECT_NEAR((first + last) / 2.0, rows / 2.0, 3);
  }
  bool enabled(std::string_view key) const {
    const auto button = player.find(key).cast<Button>();
    return !button->disabled() && button->mouseEnabled();
  }
};

TEST_P(TreasureEventJourney, TheEventCountsDownAndAPollChangesNothing) {
  openEvent();
  const auto& requests = server.requests();
  EXPECT_TRUE(std::ranges::any_of(requests, [](const auto& request) {
    return request.id == kTreasureTimes && request.body.words() == std::vector<std::int64_t>{0, 214};
  }));
  const std::string first = player.textOf("top.time");
  EXPECT_EQ(first.size(), 9u) << first;  // "hhh:mm:ss": the hours are not limited to 24
  player.wait(std::chrono::seconds(3));
  const std::string later = player.textOf("top.time");
  // The texts are compared as strings, which matches the order of the times only because their
  // length is fixed: "099:59:58" sorts before "100:00:01".
  EXPECT_LT(later, first);
  // The player's head asks about the event every second; an answer that nobody waits for changes nothing.
  server.push(20304, Body().u32(Player::kSerial, 214, 0).u64(0, 1, 0, 1));
  player.wait(std::chrono::seconds(1));
  EXPECT_NE(player.textOf("top.time"), "活动已结束");
  expectCountsReadAsNumbers();
  expectBuyCaptionInTheMiddle();
  screenshot("treasure-event");
}

TEST_P(TreasureEventJourney, TheFirstPurchaseOfTheDayIsAtHalfPrice) {
  server.prepare([](Player& visitor) { visitor.state<sandbox::Character>().treasureToday = 0; });
  openEvent();
  player.click("top.buy");
  player.waitForText("将消耗金币：12");
  // Read before the purchase is confirmed, so the check holds for any starting amount of gold.
  const double gold = role()->gold();
  player.click("okBtn");
  player.waitForRequest(kTreasureBuy);
  player.waitForText("恭喜获得:海贼珍宝x1");
  EXPECT_EQ(role()->gold(), gold - 12);
  EXPECT_EQ(role()->todayZhenBao(), 1);
  EXPECT_EQ(role()->allZhenBao(), 13);
}

TEST_P(TreasureEventJourney, ABoxIsClaimedOnceTheTotalReachesIt) {
  // A total of 25 covers three cases at once: box 0 already claimed, box 1 ready to claim, box 2
  // not yet reached.
  server.prepare([](Player& visitor) { visitor.state<sandbox::Character>().treasureTotal = 25; });
  openEvent();
  EXPECT_FALSE(player.sees("under.underkuang.0.reset")) << "claimed at the login";
  EXPECT_TRUE(enabled("under.underkuang.1.reset"));
  EXPECT_FALSE(enabled("under.underkuang.2.reset"));
  player.click("under.underkuang.1.reset");
  player.waitForRequest(kTreasureClaim);
  // The box at index 1 goes out as 2 in the last word.
  EXPECT_THAT(server.received(kTreasureClaim), Words(0, 0, 2));
  player.waitForText("领取成功！");
  player.waitUntilGone("under.underkuang.1.reset");
  EXPECT_TRUE(player.sees("under.underkuang.1.lingqu"));
}

TEST_P(TreasureEventJourney, TheDaysCounterResetsThePurchases) {
  server.prepare([](Player& visitor) { visitor.state<sandbox::Character>().treasureToday = 5; });
  openEvent();
  EXPECT_FALSE(enabled("top.buy"));
  server.push(20289, Player::head().u32(7, 0));
  player.waitUntil("the purchase back", [&] { return enabled("top.buy"); });
  EXPECT_EQ(role()->todayZhenBao(), 0);
  // The same message with 4 as its first word must leave the count alone, although it carries a 5.
  // Nothing visible marks that, hence the fixed wait before the check.
  server.push(20289, Player::head().u32(4, 5));
  player.wait(std::chrono::milliseconds(500));
  EXPECT_EQ(role()->todayZhenBao(), 0);
}

TEST_P(TreasureEventJourney, TheLargeScreenDrawsTheWindowLargerWithItsCaptionsAndTheBoxesClearOfTheirIcons) {
  server.prepare([](Player& visitor) { visitor.state<sandbox::Character>().treasureTotal = 25; });
  openEvent({1920, 1080});
  const rt::Rect frame = player.find("top.panel")->parent()->parent()->globalBounds();
  EXPECT_GE(frame.x, 0);
  EXPECT_GE(frame.y, 0);
  EXPECT_LE(frame.right(), 1920);
  EXPECT_LE(frame.bottom(), 1080);
  EXPECT_GT(frame.width, 1000) << "the large screen's window";
  EXPECT_GT(frame.height, 700);
  // The captions grow with the window, as tall as they are at the small screen's scale of it.
  for (const char* caption : {"top.timeCaption", "top.leftCaption", "top.rightCaption", "top.buy"}) {
    // Measured against the window's own height: in a window 900 pixels high, a caption must be
    // taller than 36.
    EXPECT_GT(player.find(caption)->globalBounds().height / frame.height, 0.04) << caption;
  }
  for (int box = 0; box < 4; ++box) {
    const std::string area = "under.underkuang." + std::to_string(box) + ".";
    const rt::Rect icon = player.find(area + "kuangBlank.icon")->globalBounds();
    const rt::Rect inset = player.find(area + "frame")->globalBounds();
    EXPECT_GE(icon.width, 90) << "the reward icons are drawn at twice their size";
    EXPECT_TRUE(inset.contains(icon)) << box;
    // The reward's count stands over its icon's lower right, in front of the picture that arrived after it.
    const auto count = player.find(area + "kuangBlank.zhenbaotxt");
    const auto slot = count->parent();
    // A higher child index is drawn later, so the count covers the icon.
    EXPECT_GT(slot->getChildIndex(count), slot->getChildIndex(player.find(area + "kuangBlank.icon"))) << box;
    EXPECT_GE(count->globalBounds().x, icon.x + icon.width / 2) << box;
    EXPECT_GE(count->globalBounds().y, icon.y + icon.height / 2) << box;
    EXPECT_LE(count->y() + count.cast<rt::TextBox>()->textHeight(), icon.height) << "inside the icon's clip" << box;
    // Box 1 is claimed at the login: its mark stands where the others have their claim buttons.
    const auto below = player.find(area + (box == 0 ? "lingqu" : "reset"));
    // With a total of 25 the later boxes cannot be claimed yet, but their disabled buttons must
    // still show.
    EXPECT_TRUE(below->visible()) << box;
    EXPECT_GE(below->globalBounds().y, icon.bottom()) << box;
    EXPECT_TRUE(inset.contains(below->globalBounds())) << box;
  }
  expectCountsReadAsNumbers();
  expectBuyCaptionInTheMiddle();
  screenshot("treasure-event-large");
}

}  // namespace

PLAY_IN_BOTH_BUILDS(TreasureEventJourney);

}  // namespace kesra::test
