/*
 * Drives the revive dialog through notifications and checks what the screen shows and what the
 * dialog answers. SetUp creates the panel, which stays hidden; a show request then names its owner
 * and the notification to answer with, and a time change brings it up and sets its digits. The
 * listener under that notification's name collects the presses.
 */
#include "engine/display/Sprite.h"
#include "modules/revivetips/controller/ReviveTipsCommand.h"
#include "modules/revivetips/model/ReviveTipsRecords.h"
#include "modules/ship/controller/ShipCommand.h"
#include "runtime/mvc/Facade.h"
#include "support/Overheard.h"
#include "support/driver/ContentTest.h"
#include "ui/basic/Requests.h"

namespace kesra::test {
namespace {

using namespace revivetips;

class ReviveTipsWinTest : public ContentTest {
 protected:
  void SetUp() override {
    loadContent();
    const auto popCon = rt::make<Sprite>();
    root->addChild(popCon);
    // Each command is registered before the notification of its name goes out, or nothing would
    // receive the request to create the panel.
    rt::facade().registerCommand<ship::ShipCommand>(ship::ShipCommand::NAME);
    rt::sendNotification(ship::ShipCommand::NAME, rt::make<CreatePanelVo>(popCon));
    rt::facade().registerCommand<ReviveTipsCommand>(ReviveTipsCommand::NAME);
    rt::sendNotification(ReviveTipsCommand::NAME, rt::make<CreatePanelVo>(popCon));
    heard->listen("reviveNow");
  }

  /// Waits until the layout is built: a time change before that draws nothing.
  void show(std::string owner = "boss", int closeTime = 99) {
    const auto request = rt::make<ReviveTipsShowVO>();
    request->closeTime = closeTime;
    // This must be the name that SetUp listens for, or the presses would go uncounted.
    request->noteName = "reviveNow";
    request->rootName = std::move(owner);
    rt::sendNotification(SHOW, request);
    player.wait(1s);
  }

  static void hide(std::string owner) {
    const auto request = rt::make<ReviveTipsShowVO>();
    request->rootName = std::move(owner);
    rt::sendNotification(HIDE, request);
  }

  static void time(int seconds) {
    const auto change = rt::make<ReviveTimeVO>();
    change->closeTime = seconds;
    rt::sendNotification(CHANGE_REVIVE_TIME, change);
  }

  /// The digits that the images show, left to right.
  std::string digits() const { return player.digitsOf("revive.clrNumber"); }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_F(ReviveTipsWinTest, BuiltHiddenAndShownByTheFirstTime) {
  show();
  // The show request alone leaves the dialog hidden, though it carries a closeTime of 99.
  EXPECT_FALSE(player.sees("trueBTN"));
  time(30);
  player.waitFor("trueBTN");
  // The seconds are padded to three digits.
  EXPECT_EQ(digits(), "030");
  player.screenshot("revive-countdown");
  time(0);
  EXPECT_EQ(digits(), "000");
}

TEST_F(ReviveTipsWinTest, EveryPressAnswersAndTheDialogStays) {
  show();
  time(45);
  player.click("trueBTN");
  player.click("trueBTN");
  ASSERT_EQ(heard->count("reviveNow"), 2u);
  EXPECT_EQ(heard->last("reviveNow").cast<ReviveTipsResultVO>()->type, 2);
  EXPECT_TRUE(player.sees("trueBTN"));
}

TEST_F(ReviveTipsWinTest, OnlyTheOwnerHidesItAndATimeShowsItAgain) {
  show("boss");
  time(7);
  player.waitFor("trueBTN");
  // The dialog was shown for "boss", so a hide from another owner leaves it up.
  hide("arena");
  EXPECT_TRUE(player.sees("trueBTN"));
  hide("boss");
  EXPECT_FALSE(player.sees("trueBTN"));
  // The hide does not end the countdown's hold on the dialog: the next time change shows it
  // without a new show request.
  time(6);
  player.waitFor("trueBTN");
  EXPECT_EQ(digits(), "006");
}

TEST_F(ReviveTipsWinTest, ASecondShowKeepsTheDigitsOfTheLastTime) {
  show();
  time(12);
  player.waitFor("trueBTN");
  hide("boss");
  // Once a time has arrived, a show alone brings the dialog back, but its closeTime of 500 does
  // not reach the digits.
  show("boss", 500);
  player.waitFor("trueBTN");
  EXPECT_EQ(digits(), "012");
}

}  // namespace
}  // namespace kesra::test
