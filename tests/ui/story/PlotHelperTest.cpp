/*
 * Drives the PlotHelper singleton through starting and finishing plots, placing the guide arrow,
 * and looking up rows in the content tables. The fixture supplies two script rows and a loader
 * that only writes to a string, so loads and continuations can be checked as one ordered text.
 * Tests end a plot themselves by calling completeScript. For the arrow the path is getGuiPoint,
 * whose side and point go into addGuide, with initBitmap called before that to supply the picture.
 * The last test uses the loaded content in place of the small grid.
 */
#include "ui/story/PlotHelper.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/event/SceneEvent.h"
#include "data/model/reward/BonusResult.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/FZObj.h"
#include "engine/display/Graph.h"
#include "engine/display/Sprite.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Picture.h"
#include "support/AppTest.h"
#include "support/Tables.h"
#include "support/driver/ContentTest.h"
#include "ui/UiHooks.h"
#include "ui/list/ListPanelItem.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::test {
namespace {

struct PlotHelperTest : AppTest {
  PlotHelperTest() {
    // Stage 7 has script 11 before the stage, with order -1, and script 12 for a touched monster,
    // which applies to order 3.
    putGrid("ScriptSystem_StageScript", {"Stage", "Trigger", "Order", "Script_ID"}, {{7, 1, -1, 11}, {7, 2, 3, 12}}, 3);
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, rt::make<CMD_MSG_ROLE_DATA>());
    // Eight bytes give room for 64 flags, enough for the script numbers used here, which serve as
    // bit positions.
    role()->flagBit = rt::make<BitArray>(rt::Bytes(8));
    clientConfig()->plotswitch = 1;
    plots->loadXML = {this, [this](int id) { story += "load " + std::to_string(id) + ";"; }};
  }

  // A continuation that leaves its text in the story, so the story shows both whether it ran and
  // when.
  rt::Callback<> note(const std::string& text) {
    return {this, [this, text] { story += text + ";"; }};
  }

  const rt::Ref<PlotHelper> plots = PlotHelper::getInstance();
  std::string story;
};

TEST_F(PlotHelperTest, ARewardListBringsTheGuideBack) {
  installUiHooks();
  plots->hideOrShowGuide = {this, [this](int show) { story += "guide " + std::to_string(show) + ";"; }};
  // Nothing here calls the guide callback directly: showing the list, even one without rewards,
  // has to reach it through the installed hooks.
  BonusResult::showBonusRtips(BonusList());
  EXPECT_EQ(story, "guide 1;");
}

TEST_F(PlotHelperTest, APlotRunsOnceAndHoldsTheWindowsMeanwhile) {
  // Order 1 does not match the 3 in the row, so no plot starts and "fight" never enters the story.
  EXPECT_FALSE(plots->checkPoint(7, PlotTrigger::kMonsterTouched, note("fight"), 1));
  EXPECT_TRUE(plots->checkPoint(7, PlotTrigger::kBeforeStage, note("enter")));
  EXPECT_TRUE(UILayoutManager::getInstance()->stopAdd);
  plots->completeScript();
  // The first call ran the continuation and the second finds nothing left to finish; the story
  // below holds "enter" once.
  plots->completeScript();
  EXPECT_FALSE(UILayoutManager::getInstance()->stopAdd);

  // Bit 11 is the script's own number. Once it is set, checkPoint answers false, loads nothing and
  // leaves the continuation to the caller.
  role()->flagBit()->setBitAt(11, true);
  EXPECT_FALSE(plots->checkPoint(7, PlotTrigger::kBeforeStage, note("again")));
  // With the switch at 0 the continuation runs at once and no script is loaded, although the flag
  // for 11 is still set.
  clientConfig()->plotswitch = 0;
  EXPECT_TRUE(plots->checkPoint(7, PlotTrigger::kBeforeStage, note("skipped")));
  EXPECT_EQ(story, "load 11;enter;skipped;");
}

TEST_F(PlotHelperTest, AContinuationMayStartTheNextPlot) {
  SceneEvent touch(SceneEvent::HIT_MONSTER);
  touch.monsterOrder = 3;
  EventHelper::getInstance()->on(SceneEvent::HIT_MONSTER,
                                 {this, [this](SceneEvent& event) { story += std::to_string(event.monsterOrder); }});
  // The second plot starts from inside the first completeScript. Its state must survive the rest
  // of that call, or the next completeScript would have no event to raise and the final 3 would be
  // missing.
  plots->startScript(11, {this, [&] { plots->startScript(12, PlotHelper::raising(touch)); }});
  plots->completeScript();
  plots->completeScript();
  EXPECT_EQ(story, "load 11;load 12;3");
}

TEST_F(PlotHelperTest, TheArrowBobsOnTheSideThatHasRoom) {
  const auto map = rt::make<Graph>(), list = rt::make<Graph>(), first = rt::make<Graph>(), second = rt::make<Graph>();
  map->addChild(list);
  list->addChild(first);
  list->addChild(second);
  // These two values sit on either side of the limit: at 150 the arrow fits on the left, at 149 it
  // goes to the other side and its picture is mirrored.
  first->setX(149);
  second->setX(150);
  EXPECT_EQ(plots->getGuiPoint(second).side, PlotHelper::GuidePoint::kLeft);
  const auto [side, point] = plots->getGuiPoint(first);

  plots->initBitmap(rt::make<rt::Bitmap>(130, 50));
  plots->addGuide("story", first, point, side);
  // addGuide moves the control from index 0 to the top of its siblings, so that the arrow hanging
  // on it is not covered by the next control.
  EXPECT_EQ(list->getChildIndex(first), 1);
  const auto arrow = first->getChildAt(0).cast<rt::Container>();
  EXPECT_EQ(arrow->getChildAt(0)->scaleX(), -1);
  // The arrow moves 10 out in ten frames and 10 back in the next ten, so one sway takes twenty.
  frames(10);
  EXPECT_EQ(arrow->x(), point.x + 10);
  frames(10);
  EXPECT_EQ(arrow->position(), point);

  // There is one arrow, which moves to the new control and now belongs to the new name. Removing
  // the earlier name must then leave it alone; only the current name takes it away.
  plots->addGuide("entranceTran", second, point, side);
  plots->removeGuide("story");
  EXPECT_EQ(arrow->parent(), second);
  plots->removeGuide("entranceTran");
  EXPECT_FALSE(arrow->parent());
}

// On a stage card the arrow lies level beside the card and sways sideways, as beside a control in a Graph, its label
// over its shaft; its tip stands on the card's edge that faces it where the offsets, made for another size of art or
// card, would put it on the card beside.
TEST_F(PlotHelperTest, OnAStageCardTheArrowLiesLevelBesideItAndSwaysSideways) {
  const auto map = rt::make<Graph>();
  const auto list = rt::make<Sprite>();
  map->addChild(list);
  // Makes a list item as wide as its picture and adds it to the list at x. The picture is the
  // item's first child, which puts the arrow at index 1 later.
  const auto cell = [&](double x, int width = 96) {
    const auto item = rt::make<ListPanelItem>(list, rt::make<Sprite>(), ListPanelItem::Call{});
    item->addChild(rt::make<rt::Picture>(rt::make<rt::Bitmap>(width, 280)));
    item->setX(x);
    list->addChild(item);
    return item;
  };
  // On a card wide enough for the offsets their tip falls on the half away from the arrow, and stays there.
  const auto first = cell(0), later = cell(400), wide = cell(0, 200);
  plots->initBitmap(rt::make<rt::Bitmap>(140, 52));
  struct Case {
    rt::Ref<ListPanelItem> card;
    double stageWidth;
    int side;
    double x, labelX;
  };
  // The arrow is 140 long, so on the right its tip is at x - 140. At 200 that is 60, which lies on
  // the right half of a 96 wide card but on the left half of a 200 wide one. On the left the tip
  // is at x + 140: -130 gives 10, and -140 gives 0, the card's edge.
  for (const Case& c : {Case{first, 960, PlotHelper::GuidePoint::kRight, 200, -120},
                        Case{later, 960, PlotHelper::GuidePoint::kLeft, -130, 5},
                        Case{first, 1136, PlotHelper::GuidePoint::kRight, 96 + 140, -120},
                        Case{later, 1136, PlotHelper::GuidePoint::kLeft, -140, 5},
                        Case{wide, 960, PlotHelper::GuidePoint::kRight, 200, -120}}) {
    SCOPED_TRACE(c.x);
    // Must be set before getGuiPoint, which picks its offsets by the stage's width.
    FZObj::getInstance()->stageWidth = c.stageWidth;
    const auto [side, point] = plots->getGuiPoint(c.card);
    EXPECT_EQ(side, c.side);
    EXPECT_EQ(point.x, c.x);
    plots->addGuide("story", c.card, point, side);
    const auto arrow = c.card->getChildAt(1).cast<rt::Container>();
    const auto image = arrow->getChildAt(0), label = arrow->getChildAt(1);
    EXPECT_EQ(image->rotation(), 0);
    EXPECT_EQ(image->scaleX(), side == PlotHelper::GuidePoint::kRight ? -1 : 1);
    EXPECT_EQ(label->position(), rt::Point(c.labelX, 16));
    // The arrow is a child that hangs outside the card, yet the card has to go on reporting the
    // width of its picture alone.
    EXPECT_EQ(c.card->width(), c.card == wide ? 200 : 96) << "the arrow widens its cell";
    frames(10);
    EXPECT_EQ(arrow->position(), rt::Point(point.x + 10, point.y));
    frames(10);
    EXPECT_EQ(arrow->position(), point);
    // The first card comes up twice, so the arrow must be gone before the next case reads its
    // children.
    plots->removeGuide("story");
  }
}

// The offsets' height: 168 below the control's top in the mouse build and on a touch stage up to 1000 wide, 340 on a
// wider touch stage.
TEST_F(PlotHelperTest, TheArrowsHeightFollowsTheBuildAndTheStagesWidth) {
  const auto map = rt::make<Graph>(), list = rt::make<Graph>(), control = rt::make<Graph>();
  map->addChild(list);
  list->addChild(control);
  struct Case {
    int platform;
    double stageWidth, y;
  };
  for (const Case& c :
       {Case{Platform::kWeb, 960, 168}, Case{Platform::kWeb, 1250, 168}, Case{Platform::kWeb, 1920, 168},
        Case{Platform::kAndroid, 1000, 168}, Case{Platform::kAndroid, 1024, 340}, Case{Platform::kAndroid, 1250, 340},
        Case{Platform::kAndroid, 1920, 340}}) {
    SCOPED_TRACE(c.stageWidth);
    clientConfig()->platform = c.platform;
    FZObj::getInstance()->stageWidth = c.stageWidth;
    // The control never moves, so the platform and the width alone decide the height, and both
    // types must agree on it. The limit lies between 1000 and 1024 and matters on the touch
    // platform only.
    for (const int type : {0, 1}) EXPECT_EQ(plots->getGuiPoint(control, type).point.y, c.y);
  }
}

using PlotTablesTest = ContentTest;

TEST_F(PlotTablesTest, TheRunnerFindsItsRowsInTheTables) {
  loadContent();
  const auto plots = PlotHelper::getInstance();
  EXPECT_EQ(rt::toText(plots->getAvatar(7)["Speaker_Name"]), "老舵手");
  // The line comes back raw: the style for the words that follow it is still embedded as JSON, to
  // be taken apart by whoever shows it.
  EXPECT_EQ(plots->getDialog(102), R"(前方有雾，小心暗礁。{"v":"1","c":"#FFD75E"}船长，这片海我熟。)");
  EXPECT_EQ(plots->getPlotMapPath(3), "images/scene/chaptermap/chapter1.jpg");
  EXPECT_EQ(rt::toInt(plots->getMapChangeInfo(5)["BaseMap_ID"]), 4);
  std::vector<int> flags;
  for (const rt::Value& row : plots->getMapInitialization(2001)) flags.push_back(rt::toInt(row["Flag"]));
  // The order counts as well: 469 stands between 463 and 464, so the rows must not be sorted by
  // flag.
  EXPECT_THAT(flags, testing::ElementsAre(-1, 401, 460, 463, 469, 464, 465, 466, 467, 468));
  EXPECT_FALSE(plots->getBoxLevel(20).isNone());

  // From here on, mostly lookups that find nothing. They have to return an empty result of their
  // type and not throw, since callers ask for levels, maps and lines that may have no row.
  EXPECT_TRUE(plots->getBoxLevel(21).isNone()) << "most levels bring no tip";
  EXPECT_EQ(plots->getPlotMapPath(4), "images/scene/chaptermap/chapter2.jpg");
  EXPECT_EQ(plots->getPlotMapPath(5), "images/scene/chaptermap/chapter3.jpg");
  EXPECT_EQ(plots->getPlotMapPath(8), "") << "a map without a picture";
  EXPECT_THAT(plots->getMapInitialization(9), testing::IsEmpty());
  EXPECT_EQ(plots->getDialog(999), "") << "a plot may name a line that the table lacks";
}

}  // namespace
}  // namespace kesra::test
