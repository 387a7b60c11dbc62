/*
 * Windows opened on a 1250 by 650 stage are followed by a shared layout manager, and the tests
 * check where it places them, which it removes and what the back key does. Showing or hiding a
 * test window reports its name to that manager, which may move it or take it off the stage at
 * once. Further tests cover modal clicks and disposal, deep clearing of layout dictionaries, the
 * history of entered screens, and fitting a design size to a screen.
 */
#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/utils/Util.h"
#include "res/native/ValtekANEHelper.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "support/AppTest.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/custom/BaseWin.h"
#include "ui/utils/GCHelper.h"
#include "ui/utils/MenuManageVO.h"
#include "ui/utils/RectangleUtil.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::test {
namespace {

struct StackedWin : BaseWin {
  explicit StackedWin(std::string_view key, double width = 300, double height = 200) : BaseWin(key) {
    const auto body = rt::make<Graph>();
    // The fill gives the window its measurable size; the positions expected below follow from this
    // width and height.
    Util::fillRect(body->graphics(), {0, 0, width, height}, 0);
    addChild(body);
    dic = rt::make<LayoutDic>();
    dic->put("body", Widgets{body});
  }
  void setVisible(bool visible) override {
    BaseWin::setVisible(visible);
    // Called after the base has changed the visibility, for showing and hiding alike.
    followStack(winName());
  }
};

struct WindowStackTest : AppTest {
  static rt::Ref<StackedWin> open(std::string_view key, double width = 300, double height = 200) {
    const auto window = rt::make<StackedWin>(key, width, height);
    // The window joins the stage before it is shown, since showing it lets the manager place or
    // remove it. The returned reference keeps a removed window alive for the checks.
    rt::stage()->addChild(window);
    window->setVisible(true);
    return window;
  }
  rt::Ref<UILayoutManager> stack = UILayoutManager::getInstance();
};

TEST_F(WindowStackTest, APairStandsSideBySideAndTheBackKeyClosesTheOlder) {
  const auto task = open(UILayoutKey::TASK_WIN_KEY), partners = open(UILayoutKey::PARTNER_WIN_KEY);
  const auto rankUp = open(UILayoutKey::PARTNER_SKILL_KEY);
  EXPECT_FALSE(task->parent());
  // Two widths of 300 meet at the middle of the stage: 1250 / 2 = 625 is the newer one's left
  // edge, and 625 - 300 = 325 the older one's.
  EXPECT_EQ(partners->position(), (rt::Point{325, 75}));
  EXPECT_EQ(rankUp->position(), (rt::Point{625, 75}));

  stack->removeItemByIndex();
  EXPECT_FALSE(partners->parent());
  // Left alone, the window is centred both ways: (1250 - 300) / 2 = 475 and (650 - 200) / 2 = 225.
  EXPECT_EQ(rankUp->position(), (rt::Point{475, 225}));
}

TEST_F(WindowStackTest, APairTooWideForItsHalvesStaysOnTheScreen) {
  const auto partners = open(UILayoutKey::PARTNER_WIN_KEY, 870), rankUp = open(UILayoutKey::PARTNER_SKILL_KEY, 800);
  // Meeting at 625, the first would start at 625 - 870 = -245 and is held at 0; the second would
  // end at 1425 and is drawn back to 1250 - 800 = 450.
  EXPECT_EQ(partners->position(), (rt::Point{0, 75}));
  EXPECT_EQ(rankUp->position(), (rt::Point{450, 75})) << "over its partner, wholly on the 1250 wide screen";
}

TEST_F(WindowStackTest, APairTooTallToEndAboveTheFootRisesOntoTheScreen) {
  // The stage is 650 high: 75 + 500 ends above its foot, 75 + 640 does not.
  const auto partners = open(UILayoutKey::PARTNER_WIN_KEY, 300, 500);
  const auto rankUp = open(UILayoutKey::PARTNER_SKILL_KEY, 300, 640);
  EXPECT_EQ(partners->position(), (rt::Point{325, 75}));
  EXPECT_EQ(rankUp->position(), (rt::Point{625, 10})) << "its foot on the screen's";
}

TEST_F(WindowStackTest, AThirdWindowPushesTheOldestOutAndACutSceneLetsNoneIn) {
  const auto partners = open(UILayoutKey::PARTNER_WIN_KEY), rankUp = open(UILayoutKey::PARTNER_SKILL_KEY);
  const auto idle = open(UILayoutKey::ONHOOK_KEY);
  EXPECT_FALSE(partners->visible());
  EXPECT_TRUE(rankUp->visible() && idle->visible());

  stack->stopAdd = true;
  open(UILayoutKey::BAG_WIN_KEY);
  // An empty stage means the two windows open until now are gone too, not just the bag that was
  // refused.
  EXPECT_EQ(rt::stage()->numChildren(), 0);
}

TEST_F(WindowStackTest, WithNoWindowTheBackKeyAsksWhetherToQuitAndOnlyTheDialogAnswers) {
  // Refusal is tried first, because a confirmed quit would leave hasQuit set for the next round.
  for (const bool confirm : {false, true}) {
    stack->removeItemByIndex();
    // An unrelated event arrives while the question is open and must not be taken for its answer.
    ValtekANEHelper::getInstance()->dispatch(ANESyncEvent("login", "1"));
    settle();
    EXPECT_FALSE(host.hasQuit);
    host.answerDialog(confirm);
    settle();
    EXPECT_EQ(host.hasQuit, confirm);
  }
}

TEST_F(WindowStackTest, AWindowMayFreeItselfInItsOwnClickAndItsShadeTakesEveryPress) {
  // A first round of opening, hiding and clicking lets whatever is created on first use exist
  // before the census is taken.
  open(UILayoutKey::BAG_WIN_KEY)->setVisible(false);
  const auto click = [](rt::Point at) {
    rt::stage()->pointerPress(at);
    rt::stage()->pointerRelease(at);
  };
  click({1, 1});
  const rt::Census before = census();

  // A weak reference leaves the stage as the window's holder, so the window can be freed within
  // its own click. The handler captures the weak one too, which avoids a cycle from window to body
  // to handler and back.
  const rt::Weak<StackedWin> window = open(UILayoutKey::BAG_WIN_KEY);
  window->setModeAlpha(0);
  window->setMode(true);
  // The point lies outside the centred window, so the target found there can only be its shade,
  // which takes presses even at alpha 0.
  EXPECT_TRUE(rt::stage()->pointerTargetAt({1, 1})->isWithin(*window));
  window->widget("body")->on(rt::Click, {window, [window] {
                                           window->setVisible(false);
                                           window->dispose();
                                           EXPECT_EQ(window->numChildren(), 0);
                                         }});
  // The stage's centre, 1250 / 2 and 650 / 2, falls on the body and runs the handler; the next
  // click lands where the shade was.
  click({625, 325});
  click({1, 1});
  EXPECT_EQ(census(), before);
}

TEST_F(WindowStackTest, DeepDisposalEndsOnACycleAndOnlyOneKindEntersLayoutDictionaries) {
  const auto kept = open(UILayoutKey::PARTNER_WIN_KEY), destroyed = open(UILayoutKey::PARTNER_SKILL_KEY);
  const auto keptBody = kept->widget("body"), destroyedBody = destroyed->widget("body");
  const rt::Value cycle = rt::ValueMap{{"dic", destroyed->dic}};
  // The map now contains itself through a list, so a walk that did not notice visited values would
  // never end. Emptying the map also breaks this ownership loop.
  cycle.map().set("self", rt::ValueList{cycle});

  AutoAddListener::destoryObj(cycle);
  // Clearing this way empties the dictionary but leaves its widgets on their parents, unlike the
  // deep disposal above.
  GCHelper::getInstance()->disposeByArray({kept->dic});
  EXPECT_FALSE(destroyedBody->parent());
  EXPECT_TRUE(keptBody->parent());
  EXPECT_TRUE(kept->dic->entries().empty());
  EXPECT_EQ(cycle.size(), 0u);
}

TEST_F(WindowStackTest, LeavingAScreenAnnouncesTheOneBelow) {
  ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
  // Columns are the screen, whether it is entered, and the screen then on top. Entering 7 again
  // moves it above 12 rather than adding a second entry: leaving 7 uncovers 12, and leaving 12
  // uncovers 0. Entering 0 or leaving the absent 3 changes nothing.
  const std::tuple<int, bool, int> steps[] = {{7, true, 7},  {12, true, 12}, {7, true, 7},  {0, true, 7},
                                              {3, false, 7}, {7, false, 12}, {12, false, 0}};
  int announced = -1;
  rt::facade().observe(MainType::MENU_MANAGE,
                       {this, [&](const rt::Notification& note) { announced = note.body.cast<MenuManageVO>()->type; }});
  for (const auto& [type, entering, top] : steps) {
    MenuManageVO::sendMenuManageAndPushToHistory(type, entering);
    EXPECT_EQ(announced, top);
    EXPECT_EQ(role()->sceneID, top);
  }
}

TEST(RectangleUtilTest, TheWidestDesignSizeThatFitsIsCentred) {
  // Offsets are half the difference and may be negative: 854 wide takes 800, leaving (854 - 800) /
  // 2 = 27, while 600 high under 768 gives -84. The last screen is smaller than its area both
  // ways, giving -240 and -160.
  const std::pair<rt::Size, rt::Rect> cases[] = {
      {{960, 640}, {0, 0, 960, 640}},       {{960, 540}, {0, 0, 960, 540}},      {{854, 480}, {27, 0, 800, 480}},
      {{1024, 600}, {0, -84, 1024, 768}},   {{1200, 900}, {32, 130, 1136, 640}}, {{2048, 1536}, {64, 228, 1920, 1080}},
      {{480, 320}, {-240, -160, 960, 640}},
  };
  for (const auto& [screen, area] : cases) EXPECT_EQ(RectangleUtil::fit({0, 0, screen.width, screen.height}), area);
}

}  // namespace
}  // namespace kesra::test
