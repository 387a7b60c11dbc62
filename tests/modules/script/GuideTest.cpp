#include "data/model/ModelLocator.h"
#include "data/model/role/BitArray.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MssionVO.h"
#include "data/model/story/MyMap.h"
#include "engine/display/Button.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "modules/script/view/ScriptUIWin.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "support/driver/ContentTest.h"
#include "ui/list/ListPanelItem.h"
#include "ui/overlay/MaskHelper.h"
#include "ui/story/PlotHelper.h"

namespace kesra::test {
namespace {

using script::ScriptUIWin;

/// The guide alone, on the sandbox's layout and script tables, with an anchor of its own.
class Guide : public ContentTest {
 protected:
  Guide() {
    loadContent(Scenario::Veteran);
    rt::Bytes flags(64, 0);
    // The first two stages' roll-back prompts have been seen and the guides to them followed, and the crab task
    // is done: the guide leads to the tasks.
    for (const int seen : {460, 463, 433, 434}) flags[seen / 8] |= 1 << (seen % 8);
    character->flagBit = rt::make<BitArray>(flags);
    character->mssionVOlist = std::vector<MssionVO>{{.mssionID = 1002, .mssionState = 4}};
    character->level = 3;
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, character, true);
    root->addChild(maskLayer);
    MaskHelper::instance()->m_Mask = maskLayer;
    taskButton->graphics().beginFill(0x336699);
    taskButton->graphics().drawRect(0, 0, 80, 40);
    taskButton->setPosition(600, 500);
    root->addChildAt(taskButton, 0);
    root->addChildAt(guide, 0);
    guide->sendMessage10145 = {this, [this](int flag) { reported.push_back(flag); }};
    guide->requestLayout(ScriptUIWin::kLayout, ScriptUIWin::kModule);
    player.waitUntil("the guide", [this] { return guide->isInit(); });
    guide->initBitmap(rt::make<rt::Bitmap>(40, 24));
  }

  /// A plain control of that size at that place, on `parent`.
  static rt::Ref<Sprite> control(const rt::Ref<rt::Container>& parent, rt::Rect box) {
    const auto made = rt::make<Sprite>();
    made->graphics().beginFill(0x336699);
    made->graphics().drawRect(0, 0, box.width, box.height);
    made->setPosition(box.x, box.y);
    parent->addChild(made);
    return made;
  }

  /// The arrow is the node that holds the bobbing "guideContent".
  static rt::Ref<rt::Container> arrowIn(const rt::Ref<rt::Container>& parent) {
    for (int n = 0; parent && n < parent->numChildren(); ++n) {
      const auto child = parent->getChildAt(n).as<rt::Container>();
      if (child && child->getChildByName("guideContent")) return child;
    }
    return nullptr;
  }

  /// Past the task button's step to the claim's arrow, which masks nothing, on a control at (300,300): where the arrow
  /// stands on the screen.
  rt::Rect toTheClaimsArrow() {
    character->displayList->put("0300", taskButton);
    guide->changeMap(1);
    player.clickAt({640, 520});
    character->displayList->put("0302", control(root, {300, 300, 80, 40}));
    EXPECT_FALSE(guide->arrowMasks());
    return guide->arrowPicture()->globalBounds();
  }

  bool masked() const {
    const auto& box = maskLayer->graphics().bounds();
    return box && !box->isEmpty();
  }

  const rt::Ref<CMD_MSG_ROLE_DATA> character = rt::make<CMD_MSG_ROLE_DATA>();
  const rt::Ref<ScriptUIWin> guide = rt::make<ScriptUIWin>();
  const rt::Ref<Sprite> taskButton = rt::make<Sprite>();
  const rt::Ref<Sprite> maskLayer = rt::make<Sprite>();
  std::vector<int> reported;
};

TEST_F(Guide, AnArrowWaitsForItsAnchorAndLetsGoOfItWhenItsWindowCloses) {
  guide->changeMap(1);
  EXPECT_EQ(guide->arrowAnchor(), "");  // nothing is registered under "0300" yet
  character->displayList->put("0300", taskButton);
  EXPECT_EQ(guide->arrowAnchor(), "0300");
  EXPECT_TRUE(masked());

  // Its window closes: a mask over an empty hole would block every input.
  taskButton->detach();
  player.wait(100ms);
  EXPECT_EQ(guide->arrowAnchor(), "");
  EXPECT_FALSE(masked());

  // A window that registered its control once, when it was built, shows it again.
  root->addChild(taskButton);
  player.wait(100ms);
  EXPECT_EQ(guide->arrowAnchor(), "0300");
  EXPECT_TRUE(masked());

  taskButton->detach();
  player.wait(100ms);
  const auto rebuilt = control(root, {0, 0, 80, 40});
  character->displayList->put("0300", rebuilt);
  EXPECT_EQ(guide->arrowAnchor(), "0300");
  EXPECT_TRUE(masked());
}

TEST_F(Guide, AnAnchorThatTheScreenHidesTakesTheMaskAwayUntilItShowsAgain) {
  // A stage hides the town's bar, the task button with it, while its step masks the screen around that button.
  const auto bar = rt::make<Sprite>();
  root->addChild(bar);
  bar->addChild(taskButton);
  character->displayList->put("0300", taskButton);
  guide->changeMap(1);
  ASSERT_TRUE(masked());

  for (const auto& hide :
       std::vector<std::function<void()>>{[&] { bar->setVisible(false); }, [&] { taskButton->setAlpha(0); }}) {
    hide();
    player.wait(100ms);
    EXPECT_FALSE(masked());
    EXPECT_FALSE(arrowIn(rt::stage()));

    bar->setVisible(true);
    taskButton->setAlpha(1);
    player.wait(100ms);
    EXPECT_EQ(guide->arrowAnchor(), "0300");
    EXPECT_TRUE(masked());
    EXPECT_TRUE(arrowIn(rt::stage()));
  }
}

// The cover of a masked step takes every press beside its hole: the arrow that the player is shown stands over it, and
// hands its press to the anchor, and nothing beneath the arrow hears of it.
TEST_F(Guide, AMaskedStepsArrowTakesThePressOverTheCoverAndHandsItToTheAnchor) {
  const auto bar = rt::make<Sprite>();
  bar->setScale(0.5);
  root->addChild(bar);
  bar->addChild(taskButton);
  character->displayList->put("0300", taskButton);
  guide->changeMap(1);
  ASSERT_TRUE(masked());
  ASSERT_TRUE(guide->arrowMasks());
  const rt::Rect arrow = guide->arrowPicture()->globalBounds();
  const rt::Rect anchor = taskButton->globalBounds();
  // Beside its anchor, as large as the bar shows it.
  EXPECT_NEAR(arrow.height, 12, 0.01);
  EXPECT_LT(std::abs(arrow.center().y - anchor.center().y), 1);
  if (const auto standing = arrowIn(rt::stage())) {
    EXPECT_NEAR(standing->getBounds(bar).right(), taskButton->x() - 5, 2);
  } else {
    ADD_FAILURE() << "the masked arrow stands under the cover";
  }
  const rt::Point onArrow = arrow.center();
  ASSERT_FALSE(anchor.contains(onArrow));
  // An activity window lifts the cover while it shows, over the bar: the arrow stands in the bar again, beneath it.
  const auto cover = MaskHelper::instance();
  cover->maskRectangleLift();
  cover->allowMask = false;
  player.wait(100ms);
  EXPECT_TRUE(arrowIn(bar));
  cover->allowMask = true;
  cover->maskRectangleAddCurrent();
  player.wait(100ms);
  EXPECT_TRUE(arrowIn(rt::stage()));

  int beneath = 0;
  control(root, {onArrow.x - 10, onArrow.y - 10, 20, 20})->on(rt::Click, {this, [&](rt::PointerEvent&) { ++beneath; }});
  maskLayer->parent()->addChild(maskLayer);

  player.clickAt(onArrow);
  EXPECT_EQ(guide->arrowAnchor(), "") << "the press on the masked arrow did not reach its anchor";
  EXPECT_EQ(beneath, 0);
  EXPECT_FALSE(masked());
}

TEST_F(Guide, AWindowDisposedUnderTheArrowLeavesItWholeForTheWindowThatTakesItsPlace) {
  // The claim's arrow, which masks nothing, stands in the claim's window.
  character->displayList->put("0300", taskButton);
  guide->changeMap(1);
  player.clickAt({640, 520});
  const auto window = rt::make<Sprite>();
  root->addChild(window);
  character->displayList->put("0302", control(window, {300, 300, 80, 40}));
  ASSERT_TRUE(arrowIn(window));

  // The touch builds dispose a closed window, which takes every child apart, the arrow's too.
  character->displayList->remove("0302");
  window->removeFromParent();
  player.wait(100ms);

  const auto again = rt::make<Sprite>();
  root->addChild(again);
  character->displayList->put("0302", control(again, {300, 300, 80, 40}));
  const auto arrow = arrowIn(again);
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(guide->arrowPicture()->isWithin(*arrow));
  // Its label reads white in a black outline again, where it came back pale on the arrow's gold.
  const auto content = arrow->getChildByName("guideContent").as<rt::Container>();
  ASSERT_TRUE(content);
  rt::Ref<TextField> label;
  for (int n = 0; n < content->numChildren(); ++n) {
    if (const auto field = content->getChildAt(n).as<TextField>()) label = field;
  }
  ASSERT_TRUE(label);
  EXPECT_EQ(label->defaultTextFormat().color, 0xFFFFFFu);
  EXPECT_EQ(label->filters().size(), 1u);
}

TEST_F(Guide, TheArrowStandsBesideItsAnchorOnTheSideThatItsStepNames) {
  const auto claim = control(root, {300, 200, 120, 50});
  character->displayList->put("0300", taskButton);
  character->displayList->put("0302", claim);
  guide->changeMap(1);

  // The task button's step masks the screen: its arrow stands on the stage, over the cover.
  const auto left = arrowIn(rt::stage());
  ASSERT_TRUE(left);
  EXPECT_EQ(left->getBounds(root).x, taskButton->x() - left->width() - 5);
  EXPECT_LE(left->getBounds(root).right(), taskButton->x());

  player.clickAt({640, 520});
  ASSERT_EQ(guide->arrowAnchor(), "0302");
  // The claim's arrow stands on its left too, over the task's rewards, where one on its right ran off the small
  // screens.
  const auto onClaim = arrowIn(claim->parent());
  ASSERT_TRUE(onClaim);
  EXPECT_EQ(onClaim->x(), claim->x() - onClaim->width() - 5);
  EXPECT_LE(onClaim->getBounds(root).right(), claim->x());
}

TEST_F(Guide, AnArrowOnAListCellFollowsItOverTheStageAndHidesWithIt) {
  const auto list = rt::make<Sprite>();
  list->setPosition(100, 100);
  root->addChild(list);
  const auto cell = rt::make<ListPanelItem>(list, rt::make<Sprite>(), ListPanelItem::Call{});
  cell->setPosition(0, 40);
  list->addChild(cell);
  const auto line = control(cell, {200, 0, 160, 30});
  character->displayList->put("0300", line);
  guide->changeMap(1);

  // Over everything on the stage, where it fades in.
  const auto arrow = arrowIn(rt::stage());
  ASSERT_TRUE(arrow);
  EXPECT_LT(arrow->alpha(), 0.5);
  player.wait(1100ms);
  EXPECT_EQ(arrow->alpha(), 1);
  EXPECT_TRUE(arrow->visible());
  const double y = arrow->y();

  // The list scrolls: the arrow keeps beside its line.
  list->setY(160);
  player.wait(100ms);
  EXPECT_EQ(arrow->y(), y + 60);
  EXPECT_TRUE(arrow->visible());

  // A cell taken out of sight takes the arrow with it.
  cell->setAlpha(0);
  player.wait(100ms);
  EXPECT_FALSE(arrow->visible());
}

TEST_F(Guide, AClickBesideTheAnchorDoesNothingAndOneOnItGoesOnAndReportsTheMarkedStep) {
  character->displayList->put("0300", taskButton);
  guide->changeMap(1);
  player.clickAt({100, 100});
  EXPECT_EQ(guide->arrowAnchor(), "0300");
  player.clickAt({640, 520});
  EXPECT_EQ(guide->arrowAnchor(), "");  // waiting for "0302"
  EXPECT_TRUE(reported.empty());
  EXPECT_FALSE(masked());
}

// The bars hide the guide while their buttons glide, which may begin while the player holds the arrow down: the
// release where the arrow stood still counts as the press on its control, once, and one that ends elsewhere does not.
TEST_F(Guide, APressBegunOnTheArrowCountsWhenItEndsWhereTheArrowStood) {
  const rt::Rect arrow = toTheClaimsArrow();
  ASSERT_EQ(guide->arrowAnchor(), "0302");
  const rt::Point onArrow{arrow.x + arrow.width / 2, arrow.y + arrow.height / 2};
  ASSERT_FALSE(taskButton->globalBounds().contains(onArrow));
  const auto pressAndHide = [&](rt::Point releasedAt) {
    rt::stage()->pointerMove(onArrow);
    rt::stage()->pointerPress(onArrow);
    PlotHelper::getInstance()->hideOrShowGuide(0);
    rt::stage()->pointerMove(releasedAt);
    rt::stage()->pointerRelease(releasedAt);
    PlotHelper::getInstance()->hideOrShowGuide(1);
  };
  pressAndHide({20, 20});
  EXPECT_EQ(guide->arrowAnchor(), "0302") << "a press dragged off the arrow passed the step";
  pressAndHide(onArrow);
  EXPECT_NE(guide->arrowAnchor(), "0302") << "the press on the arrow was lost while it hid";
}

// The arrow of a step that masks nothing often lies over the next button of a bar, which shows through its art: a press
// there goes to that button, as the player who sees it means, and one on the arrow beside it to the arrow's control.
TEST_F(Guide, AButtonThatShowsThroughTheArrowTakesThePressOnIt) {
  const rt::Rect arrow = toTheClaimsArrow();
  ASSERT_EQ(guide->arrowAnchor(), "0302");
  // A button under the half of the arrow by its tip, which stands at its right end, by the claim on its right.
  const auto neighbour = rt::make<Button>();
  const auto face = control(neighbour, {0, 0, arrow.width / 2, arrow.height + 10});
  neighbour->setPosition(arrow.right() - arrow.width / 2, arrow.y - 5);
  root->addChildAt(neighbour, 0);
  int pressed = 0;
  neighbour->on(rt::Click, {this, [&](rt::PointerEvent&) { ++pressed; }});
  const double middle = arrow.y + arrow.height / 2;

  player.clickAt({arrow.right() - 4, middle});
  EXPECT_EQ(pressed, 1) << "the press on the button beneath the arrow did not reach it";
  EXPECT_EQ(guide->arrowAnchor(), "0302") << "the press on the button beneath the arrow passed the step";
  player.clickAt({arrow.x + 4, middle});
  EXPECT_EQ(pressed, 1);
  EXPECT_NE(guide->arrowAnchor(), "0302") << "the press on the arrow beside the button was lost";
}

TEST_F(Guide, TipsQueueInOrderAndTheTouchBuildsNeverPage) {
  guide->showTip2(1);
  guide->showTip2(2);
  character->practiceNum = 75;
  guide->showTip2(3);  // no training tip once every stage is reached
  guide->showTip2(999);
  ASSERT_EQ(guide->tipQueue().size(), 2u);
  EXPECT_EQ(guide->pageIndex(), 0);
  EXPECT_FALSE(player.sees("backPage"));
  EXPECT_FALSE(player.sees("nextPage"));
  guide->choosepPopTipIndex();
  EXPECT_EQ(guide->pageIndex(), 1);
  EXPECT_EQ(player.textOf("tiptitle"), "强化装备");
  guide->hideTip();
  EXPECT_TRUE(guide->tipQueue().empty());
  EXPECT_FALSE(player.sees("tiptitle"));
}

TEST_F(Guide, ATipWithoutALinkTakesDownTheLinkOfTheTipBeforeIt) {
  guide->showTip2(2);
  guide->choosepPopTipIndex();
  EXPECT_EQ(player.textOf("graphImg1"), "[强化工坊]");
  guide->showTip2(3);
  guide->choosepPopTipIndex();
  EXPECT_EQ(player.textOf("tiptitle"), "历练");
  EXPECT_FALSE(player.sees("graphImg1")) << "the workshop's link stayed under the training tip";
  guide->showTip2(4);
  guide->choosepPopTipIndex();
  EXPECT_TRUE(player.sees("graphImg3"));
}

// A stage's clear and a scene's coming in each hold the tips; the clear can end while the town still comes in, and a
// tip shows only once both have let go.
TEST_F(Guide, ATipWaitsUntilEveryHolderHasLetGo) {
  const auto hold = [](bool held) { PlotHelper::getInstance()->holdTips(held); };
  hold(true);
  hold(true);
  guide->showTip2(1);
  EXPECT_FALSE(player.sees("tiptitle"));
  hold(false);
  EXPECT_FALSE(player.sees("tiptitle")) << "the tip showed while the town still came in";
  hold(false);
  EXPECT_TRUE(player.sees("tiptitle"));
  // Letting go once too often leaves nothing held for the next holder.
  hold(false);
  hold(true);
  EXPECT_FALSE(player.sees("tiptitle"));
  hold(false);
  EXPECT_TRUE(player.sees("tiptitle"));
}

// A fight hides the guide's layer from its first frame; the tip of the level that its record brings waits in the
// queue, not over the fight's coming in, and shows with the layer again.
TEST_F(Guide, ATipQueuedWhileTheGuideIsHiddenWaitsForItToShow) {
  const auto layer = [](int shown) { PlotHelper::getInstance()->hideOrShowGuide(shown); };
  layer(0);
  guide->showTip2(1);
  EXPECT_FALSE(player.sees("tiptitle")) << "the tip showed over the screen that hid the guide";
  EXPECT_EQ(guide->tipQueue().size(), 1u);
  layer(1);
  EXPECT_TRUE(player.sees("tiptitle"));
  // A holder that lets go while the layer is hidden shows nothing either.
  layer(0);
  PlotHelper::getInstance()->holdTips(true);
  PlotHelper::getInstance()->holdTips(false);
  EXPECT_FALSE(player.sees("tiptitle"));
  layer(1);
  EXPECT_TRUE(player.sees("tiptitle"));
}

/// The mouse build pages its tips.
class MouseGuide : public ContentTest {
 protected:
  MouseGuide() {
    loadContent(Scenario::MouseVeteran);
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, character, true);
    root->addChild(guide);
    guide->requestLayout(ScriptUIWin::kLayout, ScriptUIWin::kModule);
    player.waitUntil("the guide", [this] { return guide->isInit(); });
  }

  const rt::Ref<CMD_MSG_ROLE_DATA> character = rt::make<CMD_MSG_ROLE_DATA>();
  const rt::Ref<ScriptUIWin> guide = rt::make<ScriptUIWin>();
};

TEST_F(MouseGuide, PagingShowsWithMoreThanOneTipAndWrapsBothWays) {
  guide->showTip2(1);
  EXPECT_FALSE(player.sees("backPage"));
  guide->showTip2(2);
  guide->showTip2(4);
  EXPECT_TRUE(player.sees("backPage"));
  EXPECT_EQ(player.textOf("tiptitle"), "胜败乃兵家常事");  // queuing does not turn the page
  player.click("backPage");
  EXPECT_EQ(player.textOf("tiptitle"), "接受任务");
  player.click("nextPage");
  EXPECT_EQ(player.textOf("tiptitle"), "胜败乃兵家常事");
  player.click("nextPage");
  EXPECT_EQ(player.textOf("tiptitle"), "强化装备");
  EXPECT_TRUE(player.sees("graphImg1"));  // its link, at the place of its icon type
  EXPECT_EQ(player.textOf("graphImg1"), "[强化工坊]");
}

// The first choice of a skill's tip takes the place of the tip queued before it: one page is left, without arrows.
TEST_F(MouseGuide, TheFirstSkillsTipInThePlaceOfTheOneBeforeLeavesNoPageArrows) {
  guide->showTip2(1);
  character->practiceNum = 2;
  if (guide->tipQueue().size() == 1) guide->showTip2(6);
  ASSERT_EQ(guide->tipQueue().size(), 1u);
  EXPECT_EQ(guide->tipQueue().front()->popID, 6);
  EXPECT_FALSE(player.sees("backPage"));
  EXPECT_FALSE(player.sees("nextPage"));
}

}  // namespace
}  // namespace kesra::test
