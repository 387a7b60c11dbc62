#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/role/GetIdentityVO.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Capture.h"
#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

using sandbox::CaptureStanding;

constexpr int kCaptureIdentity = 10246, kCaptureIdentityChanged = 30223, kCaptureList = 10244, kCaptureAction = 10247,
              kCaptureSeizable = 20292, kCaptureFreed = 30222;

class CaptureJourney : public BothBuildsJourney {
 protected:
  /// The touch builds' bar has the button; the mouse build's left panel has the line.
  void openCapture(std::string_view first = "海鸥薇拉") {
    player.logIn(GetParam());
    player.click(isTouch() ? "zhengduo" : "scrambleSp");
    player.waitForText(first);
    player.wait(std::chrono::milliseconds(600));
  }

  /// The capture button of that player's row.
  rt::Ref<rt::Node> captureButtonOf(std::string_view name) {
    for (const auto& label : player.findAll("txtname")) {
      if (label.cast<rt::TextBox>()->text() != name) continue;
      if (const auto button = label->parent()->getChildByName("graspBTN")) return button;
    }
    throw rt::Error("no capture row of " + std::string(name));
  }

  static rt::Ref<GetIdentityVO> stored() {
    return ModelLocator::getInstance()->getVO(ModelKey::ROLE_IDENTITY).cast<GetIdentityVO>();
  }
};

TEST_P(CaptureJourney, TheStandingReachesTheMenuAndANewDaysZeroCountsAreTaken) {
  server.prepare([](sandbox::Player& player) {
    CaptureStanding& standing = player.state<CaptureStanding>();
    standing.identity = CaptureStanding::kMaster;
    standing.counts = {5, 1, 0, 0, 2, 0, 0};
    standing.presses = 3;
  });
  player.logIn(GetParam());
  player.waitUntil("the identity", [] { return stored() && stored()->identity() == GetIdentityVO::kMaster; });
  // The mouse build's left panel tells it; the touch builds keep that panel folded at first.
  if (!isTouch()) player.waitForText("当前身份为【奴隶主】");
  EXPECT_EQ(stored()->arrestCount(), 5);
  EXPECT_EQ(stored()->pressCount, 3);

  // At a new day the server counts from 0, and so does the client: the day's captures are allowed again.
  server.player().state<CaptureStanding>().newDay();
  server.player().state<CaptureStanding>().identity = CaptureStanding::kCaptive;
  const int asked = server.countReceived(kCaptureIdentity);
  server.push(kCaptureIdentityChanged, sandbox::Player::head());
  player.waitUntil("the identity asked again", [&] { return server.countReceived(kCaptureIdentity) > asked; });
  player.waitUntil("the new identity", [] { return stored()->identity() == GetIdentityVO::kCaptive; });
  if (!isTouch()) player.waitForText("当前身份为【奴隶】");
  EXPECT_EQ(stored()->arrestCount(), 0);
  EXPECT_EQ(stored()->pressCount, 0);
  EXPECT_EQ(stored()->interactionCount(), 0);
}

TEST_P(CaptureJourney, AFreePlayerCapturesFromTheFirstPage) {
  openCapture();
  EXPECT_THAT(server.received(kCaptureList), Words(0, sandbox::Player::kCharacterId, 1));
  EXPECT_EQ(player.textOf("figureTimes1"), "5");
  player.wait(std::chrono::milliseconds(800));
  screenshot("capture-free");
}

TEST_P(CaptureJourney, AWonCaptureAndTheOffersOfAttemptsAndANewList) {
  openCapture();
  // The first of the list is won.
  player.click(captureButtonOf("海鸥薇拉"));
  player.waitForRequest(kCaptureAction);
  EXPECT_THAT(server.received(kCaptureAction), Words(0, sandbox::Player::kCharacterId, 1, 7101));
  player.clickAtUntil(
      [] {
        return rt::Point{60, 200};
      },
      "the outcome", [&] { return player.seesText("抓捕成功"); }, std::chrono::seconds(60));
  player.waitFor("rightContent.theFirstContent");
  // The way back to town takes no input while its transition plays.
  player.waitUntil("the town", [] { return rt::stage()->mouseChildren(); });

  // A new list for a price keeps money of 2^31 and more.
  player.click("againBtn");
  player.waitForText("今天你还能购买");
  player.click("okBtn");
  player.waitForText("刷新成功");
  EXPECT_EQ(role()->silver(), double(std::int64_t{3} << 31));

  // Without attempts left, a capture offers to buy some.
  stored()->arrestCount = 9;
  player.click(captureButtonOf("海鸥薇拉"));
  player.waitForText("抓捕次数不足，你确定要花 10 金币购买抓捕次数吗？");
  player.click("okBtn");
  player.waitForText("购买成功");
  EXPECT_EQ(stored()->captureCount(), 1);
  player.click("close");
  player.waitUntilGone("rightContent.theFirstContent");
}

TEST_P(CaptureJourney, AMasterSqueezesItsCaptivesWhoseTimeCounts) {
  server.prepare([](sandbox::Player& p) { p.state<CaptureStanding>().identity = CaptureStanding::kMaster; });
  openCapture();
  player.click("squeezeLabelBtn");
  player.waitForText("珊瑚");
  player.waitUntil("the captivity's countdown", [&] { return player.seesText("19:59"); });
  player.wait(std::chrono::milliseconds(800));
  screenshot("capture-squeeze");
  // The captive whose time is over asks for the list and the standing once, not at every list that still holds it.
  const int lists = server.countReceived(kCaptureList);
  player.wait(std::chrono::seconds(3));
  EXPECT_EQ(server.countReceived(kCaptureList), lists);
  player.click("collectBtn");
  player.waitForRequest(kCaptureAction);
  player.waitForText("提取成功");
  player.click("recordLabelBtn");
  player.waitForText("你成功抓捕了");
  screenshot("capture-records");
}

TEST_P(CaptureJourney, ACaptiveSeesItsMasterAndCallsForHelp) {
  server.prepare([](sandbox::Player& p) { p.state<CaptureStanding>().identity = CaptureStanding::kCaptive; });
  openCapture("独眼杰克");
  screenshot("capture-captive");
  player.click("helpmeLabelBtn");
  player.waitForText("海歌");
  player.click("helpBTN");
  player.waitForText("发出求救成功");
  player.waitForText("已求救");
}

TEST_P(CaptureJourney, TheRescueListMarksCallsForHelpOnceAndClosingStartsAfresh) {
  openCapture();
  player.click("helpLabelBtn");
  player.waitForText("风暴");
  // The caller is also a candidate: listed once, first and marked.
  EXPECT_EQ(player.findAll("pleaseYouHelp").size(), 1u);
  screenshot("capture-rescue");
  player.click("helpyBtn");
  player.waitForRequest(kCaptureAction);
  EXPECT_THAT(server.received(kCaptureAction), Words(0, sandbox::Player::kCharacterId, 3, testing::_));
  player.clickAtUntil(
      [] {
        return rt::Point{60, 200};
      },
      "the outcome", [&] { return player.seesText("解救失败"); }, std::chrono::seconds(60));
  player.waitUntil("the town", [] { return rt::stage()->mouseChildren(); });

  const auto before = rt::facade().retrieveMediator("robMediator");
  player.click("close");
  player.waitUntilGone("rightContent.theFirstContent");
  EXPECT_NE(rt::facade().retrieveMediator("robMediator"), before) << "a fresh mediator after closing";
  player.click(isTouch() ? "zhengduo" : "scrambleSp");
  player.waitForText("海鸥薇拉");
}

TEST_P(CaptureJourney, ACaptiveBuysItsFreedomAndTheWindowTurnsFree) {
  server.prepare([](sandbox::Player& p) { p.state<CaptureStanding>().identity = CaptureStanding::kCaptive; });
  openCapture("独眼杰克");
  player.click("redeemButton");
  player.waitForText("你确定要花费 100 金币赎身吗？");
  player.click("okBtn");
  player.waitForText("赎身成功");
  player.waitUntil("the free view", [] { return stored()->identity() == GetIdentityVO::kFree; });
  player.waitForText("海鸥薇拉");
  EXPECT_EQ(stored()->ransomCount(), 1);
}

PLAY_IN_BOTH_BUILDS(CaptureJourney);

}  // namespace
}  // namespace kesra::test
