/*
 * Drives the roll-back prompt and the welcome window through their real layouts, with button
 * clicks and timed waits. The prompt is asked either by stage, through checkTemp2, or by row
 * number, through checkTemp1, and the answer tells whether the request was met. Flags on the
 * shared character record what has been shown, while callbacks and an overheard notification
 * collect what the prompt sends out. The welcome tests follow its entrance by time and use entry
 * "2402" of the character's displayList to tell when the button has arrived.
 */
#include "data/model/ModelLocator.h"
#include "data/model/role/BitArray.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/script/view/NewWelcome.h"
#include "modules/script/view/ReturnWin.h"
#include "support/Overheard.h"
#include "support/driver/ContentTest.h"
#include "ui/story/PlotHelper.h"

namespace kesra::test {
namespace {

using script::NewWelcome;
using script::ReturnWin;

/// The roll-back prompt and the welcome window on the sandbox's layouts and rows.
class ReturnPrompt : public ContentTest {
 protected:
  ReturnPrompt() {
    loadContent(Scenario::Veteran);
    character->flagBit = rt::make<BitArray>(rt::Bytes(64, 0));
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, character, true);
    // Listening starts before the prompt is built, so no later request for the welcome is missed.
    heard->listen("SHOW_NEW_WELCOME");
    root->addChild(prompt);
    prompt->sendMessage10145 = {this, [this](int flag) { reported.push_back(flag); }};
    prompt->returnFun = {this, [this] { ++returns; }};
    prompt->requestLayout(ReturnWin::kLayout, ReturnWin::kModule);
    player.waitUntil("the prompt", [this] { return prompt->isInit(); });
  }

  // Returns as soon as the window is built, with its entrance still running, so the waits in the
  // tests count from about the start of the animation.
  rt::Ref<NewWelcome> builtWelcome() {
    const auto welcome = rt::make<NewWelcome>();
    root->addChild(welcome);
    welcome->requestLayout(NewWelcome::kLayout);
    player.waitUntil("the welcome", [&] { return welcome->isInit(); });
    return welcome;
  }

  const rt::Ref<CMD_MSG_ROLE_DATA> character = rt::make<CMD_MSG_ROLE_DATA>();
  const rt::Ref<ReturnWin> prompt = rt::make<ReturnWin>();
  const rt::Ref<Overheard> heard = rt::make<Overheard>();
  std::vector<int> reported;
  int returns = 0;
};

TEST_F(ReturnPrompt, AStagesFirstClearShowsItOnceReportsItsFlagAndGoesBackToTown) {
  EXPECT_FALSE(prompt->checkTemp2(200110));  // no row: the palm island has no tenth stage
  ASSERT_TRUE(prompt->checkTemp2(200101));
  EXPECT_THAT(reported, testing::ElementsAre(460));
  EXPECT_TRUE(character->hasFlag(460));
  player.waitForText("已经拿下");
  player.click("returnbtn");
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(prompt->visible());
  // Flag 460 is set by now, so the stage does not bring the prompt up again, and neither does
  // naming row 1.
  EXPECT_FALSE(prompt->checkTemp2(200101));
  EXPECT_FALSE(prompt->checkTemp1(1));
}

// Row 3 reports no flag, so nothing stops it from showing a second time, and its button only
// closes the prompt without calling returnFun. Row 0 does not exist. Row 2 also answers true, but
// by sending the notification for the welcome.
TEST_F(ReturnPrompt, ARowOfNoStageShowsWheneverNamedAndOneOfTheWelcomeOpensTheWelcome) {
  for (int time = 0; time < 2; ++time) {
    ASSERT_TRUE(prompt->checkTemp1(3));
    player.click("returnbtn");
    EXPECT_FALSE(prompt->visible());
  }
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(returns, 0);
  EXPECT_FALSE(prompt->checkTemp1(0));
  EXPECT_TRUE(prompt->checkTemp1(2));
  EXPECT_EQ(heard->count("SHOW_NEW_WELCOME"), 1u);
}

TEST_F(ReturnPrompt, TheGuidesTipsWaitWhileItStandsAndOnceItIsPutAwayTheyDoNot) {
  int holds = 0;
  // Adds one for each hold and takes one off for each release. A second hold from showing the
  // prompt twice would give 2, and one click would then leave 1 instead of 0.
  PlotHelper::getInstance()->holdTips = {this, [&holds](bool held) { holds += held ? 1 : -1; }};
  // Shown twice before its button is pressed, it still holds them once.
  ASSERT_TRUE(prompt->checkTemp2(200101));
  ASSERT_TRUE(prompt->checkTemp1(3));
  EXPECT_EQ(holds, 1);
  player.click("returnbtn");
  EXPECT_EQ(holds, 0);
  // Put away by something else than its button, it lets go too.
  ASSERT_TRUE(prompt->checkTemp1(3));
  EXPECT_EQ(holds, 1);
  prompt->setVisible(false);
  EXPECT_EQ(holds, 0);
  // The callback refers to a local of this test while the helper is shared, so it must not stay
  // behind.
  PlotHelper::getInstance()->holdTips = {};
}

TEST_F(ReturnPrompt, TheWelcomesTitleSpinsToItsPlaceAndItsButtonRegistersWhenItArrives) {
  const auto welcome = builtWelcome();
  const auto logo = welcome->widget("logo");
  player.wait(300ms);
  EXPECT_NE(logo->scaleX(), 1);
  // At 300 ms the button is still on its way and must not be registered, or others could point to
  // it at a passing position.
  EXPECT_FALSE(character->displayList->containsKey("2402"));
  player.wait(2s);
  EXPECT_EQ(logo->scaleX(), 1);
  EXPECT_EQ(logo->rotation(), 0);
  EXPECT_TRUE(character->displayList->containsKey("2402"));
  player.click("returnbtn");
  EXPECT_FALSE(welcome->visible());
  EXPECT_FALSE(character->displayList->containsKey("2402"));
}

TEST_F(ReturnPrompt, ShowingTheWelcomeAgainMidEntranceEndsTheSlidesAndPlaysItAnew) {
  const auto welcome = builtWelcome();
  const auto button = welcome->widget("returnbtn");
  player.wait(2100ms);
  // Read at rest, after the first entrance, as the place where later entrances must end.
  const double home = button->x();
  // Taken out by hand so that its return marks the arrival of the next slide.
  character->displayList->remove("2402");
  welcome->show();
  player.wait(300ms);
  EXPECT_NE(button->x(), home);
  EXPECT_FALSE(character->displayList->containsKey("2402"));

  // Called in mid-slide: the running slide is finished on the spot, which registers the button,
  // before the new one starts from the right.
  welcome->show();
  EXPECT_TRUE(character->displayList->containsKey("2402"));  // the slide that was running has arrived
  player.wait(100ms);
  EXPECT_GT(button->x(), home);  // and slides in again
  EXPECT_NE(welcome->widget("logo")->scaleX(), 1);
  player.wait(2100ms);
  // A restart that took the mid-slide position as its goal would come to rest away from home.
  EXPECT_EQ(button->x(), home);
  player.click("returnbtn");
  EXPECT_FALSE(welcome->visible());
}

}  // namespace
}  // namespace kesra::test
