/*
 * Drives the quantity dialog as a player does: a notification opens it, keys and clicks change the
 * count, and the answer is read from the notification it sends back. Confirming answers under a
 * name chosen by the asker, while cancelling uses the dialog's own name. Each edit is held to the
 * limits at once, so the tests read the field after typing as well as the count sent. The dialog
 * outlives each showing, and the later tests check which values carry over to the next one.
 */
#include "data/model/ClientConfigVO.h"
#include "engine/display/Sprite.h"
#include "modules/commonmultiuse/controller/CommonMultiUseCommand.h"
#include "modules/commonmultiuse/model/CommonMultiUseNote.h"
#include "modules/commonmultiuse/model/CommonMultiUseRecords.h"
#include "modules/commonmultiuse/view/CommonMultiUseWin.h"
#include "modules/ship/controller/ShipCommand.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "support/Overheard.h"
#include "support/driver/ContentTest.h"
#include "ui/basic/Requests.h"

namespace kesra::test {
namespace {

using namespace commonmultiuse;

class CommonMultiUseWinTest : public ContentTest {
 protected:
  void SetUp() override {
    // The content has to be loaded before the container is added to the root and the panels are
    // created.
    loadContent();
    const auto popCon = rt::make<Sprite>();
    root->addChild(popCon);
    // The ship module builds the layouts that the dialog asks for.
    rt::facade().registerCommand<ship::ShipCommand>(ship::ShipCommand::NAME);
    rt::sendNotification(ship::ShipCommand::NAME, rt::make<CreatePanelVo>(popCon));
    rt::facade().registerCommand<CommonMultiUseCommand>(CommonMultiUseCommand::NAME);
    rt::sendNotification(CommonMultiUseCommand::NAME, rt::make<CreatePanelVo>(popCon));
    // UnionBox is the name that ask() puts into its requests, so the confirmed count is heard
    // under it.
    heard->listen({"UnionBox", CommonMultiUseWin::CANCEL});
  }

  void ask(int max, std::string owner = "union") {
    const auto request = rt::make<CommonMultiUseShowVo>();
    request->useMax = max;
    request->itemName = "宝箱分配";
    request->noteName = "UnionBox";
    // The owner has no part in the answer; it decides which later request may hide the dialog.
    request->rootName = std::move(owner);
    rt::sendNotification(CommonMultiUseNote::SHOW, request);
    // Waiting for the confirm button lets each test act on the dialog as soon as this returns.
    player.waitFor("trueBTN");
  }

  void hide(std::string owner) {
    const auto request = rt::make<CommonMultiUseShowVo>();
    request->rootName = std::move(owner);
    rt::sendNotification(CommonMultiUseNote::HIDE, request);
  }

  // Valid only after an answer under that name has been heard.
  int lastCount(std::string_view name) const { return heard->last(name).cast<CommonMultiUseResultVo>()->count; }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_F(CommonMultiUseWinTest, OpensAtTheMaximumAndHoldsTypingWithinOneAndIt) {
  ask(20);
  EXPECT_EQ(player.textOf("inPut"), "20");
  player.screenshot("quantity-dialog");
  // With a maximum of 20, 25 is cut to 20, an empty field falls back to 1, and 12 is kept. A
  // leading zero does not pass: 07 ends as 1, not 7.
  const std::pair<const char*, const char*> typed[] = {{"25", "20"}, {"", "1"}, {"07", "1"}, {"12", "12"}};
  for (const auto& [text, shown] : typed) {
    player.type("inPut", text);
    EXPECT_EQ(player.textOf("inPut"), shown) << "typed " << text;
  }
  player.click("maxBTN");
  EXPECT_EQ(player.textOf("inPut"), "20");
}

/// Key by key, as a player empties the count and types another, by mouse and by touch.
class CommonMultiUseTyping : public CommonMultiUseWinTest, public testing::WithParamInterface<int> {};

TEST_P(CommonMultiUseTyping, DigitsTypedAfterTheFirstPressInTheFieldReplaceTheCount) {
  clientConfig()->platform = GetParam();
  // Pressing near the left and the right end shows that the caret position does not matter. The
  // digit replaces the whole 20 and is not added before or after it.
  for (const double across : {0.1, 0.9}) {
    ask(20);
    const rt::Rect box = player.waitFor("inPut")->globalBounds();
    player.clickAt({box.x + box.width * across, box.y + box.height / 2});
    rt::stage()->textInput("3");
    EXPECT_EQ(player.textOf("inPut"), "3") << "pressed at " << across << " of the field";
    // Closing the dialog makes the next round start with a first press again.
    player.click("cancelBTN");
  }
}

TEST_P(CommonMultiUseTyping, ACountEmptiedAndTypedAnewIsTheCountTyped) {
  clientConfig()->platform = GetParam();
  struct Case {
    int max, backspaces;
    const char *typed, *shown;
  };
  // The emptied field shows 1, which the next digit must replace. Otherwise 7 would give 17, which
  // a maximum of 100 allows, and with a maximum of 2 the typed 1 would give 11 and be held at 2. A
  // typed 0 is raised to 1.
  for (const auto& [max, backspaces, typed, shown] :
       {Case{100, 3, "7", "7"}, Case{2, 1, "1", "1"}, Case{100, 3, "0", "1"}}) {
    ask(max);
    const rt::Rect box = player.waitFor("inPut")->globalBounds();
    player.clickAt({box.x + box.width - 4, box.y + box.height / 2});
    for (int i = 0; i < backspaces; ++i) player.pressKey(rt::key::Backspace);
    EXPECT_EQ(player.textOf("inPut"), "1") << "emptied " << max;
    rt::stage()->textInput(typed);
    EXPECT_EQ(player.textOf("inPut"), shown) << "emptied " << max << " and typed " << typed;
    player.click("cancelBTN");
  }
  ask(20);
  const rt::Rect box = player.waitFor("inPut")->globalBounds();
  player.clickAt({box.x + box.width - 4, box.y + box.height / 2});
  // The 7 replaces the 20, and the 3 then makes 73, which is cut back to 20.
  for (const char* digit : {"7", "3"}) rt::stage()->textInput(digit);
  EXPECT_EQ(player.textOf("inPut"), "20") << "a count above the maximum is held at it";
}

INSTANTIATE_TEST_SUITE_P(, CommonMultiUseTyping, testing::Values(Platform::kAndroid, Platform::kWeb),
                         [](const auto& build) { return build.param == Platform::kWeb ? "Mouse" : "Touch"; });

TEST_F(CommonMultiUseWinTest, ConfirmAnswersUnderTheAskersNameAndCancelUnderItsOwn) {
  ask(20);
  player.type("inPut", "12");
  player.click("trueBTN");
  EXPECT_EQ(lastCount("UnionBox"), 12);
  EXPECT_FALSE(player.sees("trueBTN"));
  // Both buttons count as cancelling, which is why two answers are expected below.
  for (const char* button : {"cancelBTN", "close"}) {
    ask(20);
    player.click(button);
    EXPECT_FALSE(player.sees("trueBTN")) << button;
  }
  EXPECT_EQ(heard->count(CommonMultiUseWin::CANCEL), 2u);
  // A cancelled dialog reports 1, not the 20 it was showing.
  EXPECT_EQ(lastCount(CommonMultiUseWin::CANCEL), 1);
}

TEST_F(CommonMultiUseWinTest, TheOverrideHoldsForOneShowing) {
  // The override is set before the request and wins over its 50, both as the opening count and as
  // the limit that cuts 30 to 7.
  CommonMultiUseWin::setMax(7);
  ask(50);
  EXPECT_EQ(player.textOf("inPut"), "7");
  player.type("inPut", "30");
  EXPECT_EQ(player.textOf("inPut"), "7");
  player.click("trueBTN");
  // Closing the dialog has used up the override, so the same request now opens at its own 50.
  ask(50);
  EXPECT_EQ(player.textOf("inPut"), "50");
}

TEST_F(CommonMultiUseWinTest, AMaximumOfZeroShowsOneAndLetsZeroThrough) {
  // The field opens at 1, but an edit is held to the maximum even when that lies below one: 5
  // becomes 0, and 0 is what confirming sends.
  ask(0);
  EXPECT_EQ(player.textOf("inPut"), "1");
  player.type("inPut", "5");
  EXPECT_EQ(player.textOf("inPut"), "0");
  player.click("trueBTN");
  EXPECT_EQ(lastCount("UnionBox"), 0);
}

TEST_F(CommonMultiUseWinTest, FiveDigitsShowWholeButTypingStopsAtFour) {
  ask(12345);
  EXPECT_EQ(player.textOf("inPut"), "12345");
  // The limit of four characters applies to typing and not to the count set on opening. The fifth
  // 9 is dropped, and 9999 is below the maximum of 12345, so it stays.
  player.type("inPut", "99999");
  EXPECT_EQ(player.textOf("inPut"), "9999");
}

TEST_F(CommonMultiUseWinTest, OnlyItsOwnerHidesTheDialog) {
  ask(20, "union");
  // A hide request from a different owner is ignored, so one asker cannot close the dialog of
  // another.
  hide("revealer");
  EXPECT_TRUE(player.sees("trueBTN"));
  hide("union");
  EXPECT_FALSE(player.sees("trueBTN"));
}

TEST_F(CommonMultiUseWinTest, ARequestOfAnotherKindShowsThePreviousOneAgain) {
  ask(20);
  player.type("inPut", "3");
  player.click("cancelBTN");
  // The body is not a show request, so the dialog falls back on the last one it received. The
  // count starts again at that request's maximum of 20; the 3 typed before cancelling is not kept.
  rt::sendNotification(CommonMultiUseNote::SHOW, rt::make<CommonMultiUseResultVo>());
  player.waitFor("trueBTN");
  EXPECT_EQ(player.textOf("inPut"), "20");
}

}  // namespace
}  // namespace kesra::test
