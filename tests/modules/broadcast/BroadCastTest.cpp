/*
 * Drives the notice bar on the test player's clock and reads its state between waits. Loading
 * content, registering the command and sending the init notification come first; after that the
 * tests speak to the bar through the broadcast notification and find it again through its mediator
 * and panel. Notes may be posted before the layout is built, so tests wait for isInit before they
 * look at the bar's parts. The waits are tied to the bar's own timing: growth, a pause, the
 * scroll, then a shrinking of 0.8 seconds.
 */
#include "modules/broadcast/controller/BroadCastCommand.h"

#include <gmock/gmock.h>

#include "data/model/ClientConfigVO.h"
#include "engine/display/Graph.h"
#include "engine/text/TextField.h"
#include "modules/broadcast/view/BroadCastMediator.h"
#include "modules/broadcast/view/BroadCastPanel.h"
#include "modules/broadcast/view/BroadCastWin.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Facade.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

using broadcast::BroadCastWin;

class BroadCastTest : public ContentTest {
 protected:
  // Returns without waiting for the bar's layout. A test may post at once, but must wait for
  // isInit before it reads widths or texts.
  void start() {
    loadContent();
    layer = rt::make<Graph>();
    root->addChild(layer);
    rt::facade().registerCommand<broadcast::BroadCastCommand>(broadcast::BroadCastCommand::BROADCAST_INIT_CMD);
    rt::sendNotification(broadcast::BroadCastCommand::BROADCAST_INIT_CMD, layer);
  }
  static void post(const std::string& note) { rt::sendNotification(newmainmenu::MenuNote::BROADCAST, note); }
  // Looks the bar up afresh through the mediator, so it works only after the init command has
  // registered one.
  rt::Ref<BroadCastWin> bar() const {
    const auto mediator = rt::facade().retrieveMediator(broadcast::BroadCastMediator::NAME);
    return mediator->viewComponent().cast<broadcast::BroadCastPanel>()->win();
  }

  rt::Ref<Graph> layer;
};

TEST_F(BroadCastTest, NotesBeforeTheLayoutShowInOrderEachGrowingWaitingAndScrollingOut) {
  start();
  post("<font color='#ffea00'>first</font>");
  post("second");
  post("third");
  player.waitUntil("the bar is built", [&] { return bar()->isInit(); });
  EXPECT_EQ(bar()->queue().size(), 3u);
  EXPECT_FALSE(bar()->over());

  // Looks taken at 0.6, 2.6 and 6.6 seconds fall after the growth, inside the pause and inside the
  // scroll.
  player.wait(600ms);
  EXPECT_NEAR(bar()->bar()->width(), BroadCastWin::kBarWidth, 1);
  EXPECT_EQ(bar()->noticeText()->text(), "first");
  player.wait(2000ms);
  EXPECT_DOUBLE_EQ(bar()->noticeText()->x(), BroadCastWin::kTextX);
  player.wait(4000ms);
  EXPECT_LT(bar()->noticeText()->x(), BroadCastWin::kTextX);
  player.screenshot("broadcast-bar-scrolling");

  // Each short note takes the growth, the pause and eight seconds of scrolling.
  player.wait(5000ms);
  // A note stays in the queue until its scroll has ended. At 11.6 seconds the first is gone and
  // two remain, at 23.6 the third is showing, and at 35.6 the queue is empty.
  EXPECT_EQ(bar()->queue().size(), 2u);
  player.wait(12000ms);
  EXPECT_EQ(bar()->noticeText()->text(), "third");
  player.wait(12000ms);
  EXPECT_TRUE(bar()->queue().empty());
  // One second outlasts the 0.8 seconds of shrinking, so the bar is hidden by now.
  player.wait(1000ms);
  EXPECT_FALSE(bar()->bar()->visible());

  post("again");
  player.wait(100ms);
  EXPECT_TRUE(bar()->bar()->visible());
  EXPECT_LT(bar()->bar()->width(), BroadCastWin::kBarWidth);
}

// After the last note the whole plate shrinks over 0.8 seconds to its narrow middle and hides; a note that comes while
// it shrinks grows it out again at once from the narrow start.
TEST_F(BroadCastTest, AfterTheLastNoteTheBarShrinksToItsMiddleAndHidesUnlessANoteComes) {
  start();
  post("note");
  player.waitUntil("the bar is built", [&] { return bar()->isInit(); });
  const auto strip = bar()->bar();
  player.waitUntil("the note scrolls", [&] {
    // Fifty pixels left of the resting place means the scroll is well under way, not still in its
    // pause.
    return bar()->noticeText()->text() == "note" && bar()->noticeText()->x() < BroadCastWin::kTextX - 50;
  });
  // Under the scrolling note the plate stays whole.
  EXPECT_NEAR(strip->width(), BroadCastWin::kBarWidth, 0.5);
  EXPECT_DOUBLE_EQ(bar()->plate()->width(), BroadCastWin::kBarWidth);
  player.waitUntil(
      "the note has passed", [&] { return bar()->queue().empty(); }, 12s);
  EXPECT_TRUE(strip->visible());
  // The text's holder hides as soon as the note has passed, while the strip stays visible to
  // shrink.
  EXPECT_FALSE(bar()->noticeText()->parent()->visible());
  player.wait(400ms);
  EXPECT_TRUE(strip->visible());
  EXPECT_LT(strip->width(), BroadCastWin::kBarWidth - 100);
  EXPECT_GT(strip->width(), BroadCastWin::kShrunk);
  EXPECT_GT(strip->x(), 100);
  // 400 and 450 ms make 850, just past the end of the 0.8 second shrinking.
  player.wait(450ms);
  EXPECT_FALSE(strip->visible());
  EXPECT_NEAR(strip->width(), BroadCastWin::kShrunk, 0.5);
  EXPECT_DOUBLE_EQ(strip->x(), (BroadCastWin::kBarWidth - BroadCastWin::kNarrow) / 2);

  // The next note, in the middle of the next shrinking.
  post("again");
  player.waitUntil(
      "the note has passed", [&] { return bar()->queue().empty(); }, 20s);
  player.wait(300ms);
  post("once more");
  player.wait(16ms);
  EXPECT_TRUE(strip->visible());
  EXPECT_LT(strip->width(), 250) << "it goes on from where the shrinking stood";
  // Forty steps of 16 ms, with the one above, give the growth 656 ms to finish.
  for (int frame = 0; frame < 40; ++frame) player.wait(16ms);
  EXPECT_NEAR(strip->width(), BroadCastWin::kBarWidth, 0.5);
  EXPECT_DOUBLE_EQ(strip->x(), 0);
  EXPECT_TRUE(strip->visible());
  EXPECT_EQ(bar()->noticeText()->text(), "once more");
}

TEST_F(BroadCastTest, ALongerNoteScrollsLongerAndTheBarTakesNoPointer) {
  // The time rises in steps of eight seconds, not smoothly: 689 still takes 8, while 700 already
  // takes 16.
  const std::pair<double, double> cases[] = {{300, 8}, {700, 16}, {1100, 24}, {689, 8}, {0, 8}};
  for (const auto& [width, seconds] : cases) EXPECT_DOUBLE_EQ(BroadCastWin::scrollSeconds(width), seconds) << width;
  start();
  post("note");
  player.waitUntil("the bar is built", [&] { return bar()->isInit(); });
  EXPECT_FALSE(bar()->mouseEnabled());
  EXPECT_FALSE(bar()->mouseChildren());
}

// A note that draws no ink, of blanks or of wide blanks only, is passed over as ended: the bar never grows for it,
// and the note after it shows.
TEST_F(BroadCastTest, ANoteWithNoInkIsPassedOver) {
  start();
  for (const char* note : {"<font color='#ffffff'>\u3000\u3000\u3000</font>", " \t ", ""}) {
    SCOPED_TRACE(note);
    post(note);
    player.waitUntil("the bar is built", [&] { return bar()->isInit(); });
    // Forty looks 100 ms apart span four seconds, less than one scroll, so an empty queue
    // afterwards means the note was skipped and not scrolled.
    for (int look = 0; look < 40; ++look, player.wait(100ms)) {
      ASSERT_FALSE(bar()->bar()->visible() && bar()->plate()->visible()) << "a bare plate at " << look * 100 << " ms";
    }
    EXPECT_TRUE(bar()->queue().empty());
  }
  post("\u3000after");
  player.waitUntil("the next note", [&] { return bar()->noticeText()->text() == "\u3000after"; });
}

// Does not use start(), because the platform has to change after the configuration is loaded and
// before the init command reads it. The last post checks that a note without a bar does no harm.
TEST_F(BroadCastTest, AConfigurationWithoutPlatformHasNoBar) {
  loadContent();
  clientConfig()->platform = 0;
  rt::facade().registerCommand<broadcast::BroadCastCommand>(broadcast::BroadCastCommand::BROADCAST_INIT_CMD);
  rt::sendNotification(broadcast::BroadCastCommand::BROADCAST_INIT_CMD, root);
  EXPECT_FALSE(rt::facade().hasMediator(broadcast::BroadCastMediator::NAME));
  post("ignored");
}

}  // namespace
}  // namespace kesra::test
