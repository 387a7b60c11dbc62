/*
 * Drives a scrolling list, its page dots, a free-scrolling panel and a page bar with simulated
 * touches and stepped time. `makeList` fills a list with the numbers from 0 up, so a recorded
 * number is also the row's index, and the cells' callbacks append it to `filled` or `clicked`. The
 * scroll value is 1, not 0, at the start of the content, so expected positions are often one more
 * than the pixels moved. Releasing a drag can start a snap or a glide, so tests advance the time
 * before reading where the content came to rest.
 */
#include <numeric>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/ScrollBar.h"
#include "engine/display/StateImage.h"
#include "engine/textures/Texture.h"
#include "runtime/text/TextBox.h"
#include "ui/list/ListPanel.h"
#include "ui/list/PageBar.h"
#include "ui/list/PagePoint.h"
#include "ui/list/Panel.h"
#include "ui/widgets/WidgetTest.h"

namespace kesra::test {
namespace {

rt::Ref<Texture> plainTexture(int width, int height) {
  return Texture::fromBitmapData(rt::make<rt::Bitmap>(width, height, false));
}

std::vector<int> countTo(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

struct ListPanelTest : WidgetTest {
  /// At the stage's origin. Its cells record their fills and clicks.
  void makeList(int count, rt::Size cell, ListPanelOptions options) {
    // A fill callback in the caller's options is overwritten here.
    options.onItemInitCall = {this, [this](const rt::Ref<ListPanelItem>& item) {
                                filled.push_back(rt::toInt(item->getData()));
                                item->on(rt::Click, {this, &ListPanelTest::onCellClick});
                              }};
    const auto look = rt::make<Image>(plainTexture(rt::toInt(cell.width), rt::toInt(cell.height)));
    list = rt::make<ListPanel>(look, options);
    rt::stage()->addChild(list);
    list->setData(countTo(count));
    advance(300ms);
  }
  // Five rows of 60 fill the height of 300, and a sixth cell is filled beyond them.
  void makeRows(int count = 1000) { makeList(count, {200, 60}, {.w = 220, .h = 300, .ygap = 0}); }

  void onCellClick(rt::Event& event) {
    clicked.push_back(rt::toInt(event.currentTarget().cast<ListPanelItem>()->getData()));
  }
  double position() const { return list->getScrollbar()->value(); }

  rt::Ref<ListPanel> list;
  std::vector<int> filled, clicked;
};

TEST_F(ListPanelTest, CellsAreLaidOutInFourModes) {
  using Places = std::vector<rt::Point>;
  // Unset gaps count as 5. With `xNum`, rows step by the tallest cell so far (50, 80, 80: the last
  // at 210); with `w`, by the cell above (50, 80, 50: the last at 180). In the horizontal case a
  // column takes cells while they fit into 120: 50 + 5 + 80 is too much, but 50 + 5 + 50 fits, so
  // the last two cells share the column at 90.
  const struct {
    ListPanelOptions options;
    Places places;
  } cases[] = {
      {{.xgap = 0, .ygap = 0, .xNum = 1}, {{0, 0}, {0, 50}, {0, 130}, {0, 210}}},
      {{.w = 40, .xgap = 0, .ygap = 0}, {{0, 0}, {0, 50}, {0, 130}, {0, 180}}},
      {{.w = 30, .ygap = 5}, {{0, 5}, {0, 60}, {0, 145}, {0, 200}}},
      {{.xgap = -10, .ygap = 2, .yNum = 2}, {{0, 0}, {0, 52}, {30, 0}, {30, 52}}},
      {{.type = ListPanel::kHorizontal, .h = 120}, {{0, 0}, {45, 0}, {90, 0}, {90, 55}}},
  };
  // Taken by value, because `cases` is const and each case still needs its callback.
  for (auto [options, places] : cases) {
    options.onItemCreateCall = [](const rt::Ref<ListPanelItem>& cell) { cell->setHeight(cell->getData().number()); };
    const auto grid = rt::make<ListPanel>(makeBlock(nullptr, {0, 0, 40, 50}), options);
    grid->setData(std::vector{50, 80, 50, 50});
    Places found;
    for (const auto& cell : grid->getAllItem()) found.push_back(cell->position());
    EXPECT_EQ(found, places);
  }
}

TEST_F(ListPanelTest, ALongListIsDraggedFlickedAndPagedWithoutAStrayClick) {
  makeRows();
  EXPECT_THAT(filled, ElementsAre(0, 1, 2, 3, 4, 5));

  // The row stays under the finger, and still is not clicked.
  drag({100, 200}, {100, 171});
  EXPECT_EQ(position(), 30);
  advance(1s);
  EXPECT_EQ(position(), 1) << "half a row snaps back";
  // One pixel more than before gives 31, which is enough to go on to the row boundary at 60.
  drag({100, 200}, {100, 170});
  advance(1s);
  EXPECT_EQ(position(), 60);

  drag({100, 250}, {100, 150}, 100ms);
  EXPECT_EQ(position(), 160) << "one pixel a millisecond is no flick";
  // 1.5 pixels a millisecond glide 300 pixels further; in the panel test below, 2 pixels a
  // millisecond glide 400.
  drag({100, 250}, {100, 100}, 100ms);
  EXPECT_NEAR(position(), 160 + 150 + 300, 4);
  advance(1s);

  list->topPage();
  // The names run against the direction of travel: `nextPage` goes towards the start and stops at
  // 1, `upPage` goes 300 pixels towards the end.
  list->nextPage();
  EXPECT_EQ(position(), 1);
  list->upPage();
  advance(300ms);
  EXPECT_EQ(list->updateScrollValue(), 301);
  EXPECT_EQ(list->currentPage(), 2);
  // 60000 pixels of rows less the 300 in view leave 59700, or 199 steps of 300.
  EXPECT_EQ(list->allPage(), 199);
  EXPECT_EQ(rt::toInt(list->getCenterItem()->getData()), 7);
  EXPECT_THAT(clicked, IsEmpty());

  // Pixel 70 of a list scrolled by 300 is content pixel 370, inside row 6 (360 to 419).
  tap({100, 70});
  EXPECT_THAT(clicked, ElementsAre(6));
  list->endPage();
  advance(1s);
  EXPECT_EQ(filled.back(), 999);
  // Counts every fill since the list was made, so the jump to the end must not fill the rows it
  // passes.
  EXPECT_LT(filled.size(), 30u);
}

TEST_F(ListPanelTest, TheSnapOfAnEarlierDragDoesNotLetThePresentOneClick) {
  makeRows();
  drag({100, 200}, {100, 190});
  // The finger stays down here, so the snap of the first drag falls due while the second is still
  // held.
  pull({100, 210}, {100, 205}, 100ms);
  advance(600ms);
  rt::stage()->pointerRelease({100, 205});
  EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(ListPanelTest, ADragEndsWhereverItIsReleasedAndStartsOnlyOnTheContent) {
  makeRows();
  drag({100, 130}, {700, 10});
  advance(1s);
  rt::stage()->pointerMove({100, 100});
  rt::stage()->pointerMove({100, 10});
  tap({100, 10});
  // Row 0 under y 10 shows the list at its start: neither the drag released outside it nor the
  // moves without a press scrolled it.
  EXPECT_THAT(clicked, ElementsAre(0));

  list->setScrollBarType(1);
  // x 205 is beside the 200 pixel wide rows but still within the list's 220.
  drag({205, 250}, {100, 100});
  EXPECT_EQ(position(), 1) << "from the hidden bar";
  const auto cover = makeBlock(rt::stage(), {0, 200, 200, 100});
  drag({100, 250}, {100, 100});
  EXPECT_EQ(position(), 1) << "from a window above";
  list->setIsDragScroll(false);
  // y 180 is above the cover, so only the switch keeps the rows still.
  drag({100, 180}, {100, 20});
  EXPECT_EQ(position(), 1);
}

TEST_F(ListPanelTest, CellsAreReusedAndGoWithTheirList) {
  makeRows(1);
  list->detach();
  list.reset();
  // Taken after one list has come and gone, so that anything a first list leaves behind is already
  // counted.
  const auto before = census();

  makeRows(4);
  // Held weakly, since a strong reference would keep the cell alive into the last census.
  const rt::Weak copy = list->getAllItem().front()->ui();
  filled.clear();
  list->setData(std::vector{7, 8, 9, 10});
  EXPECT_THAT(filled, ElementsAre(7, 8, 9, 10));
  EXPECT_EQ(list->getAllItem().front()->ui().identity(), copy.identity());

  // Only two items follow index 1, so asking for three removes just those.
  list->removeItemByIndex(2, 3);
  list->getAllItem().front()->sort = 10;
  advance(300ms);
  ASSERT_EQ(list->length(), 2);
  EXPECT_EQ(rt::toInt(list->getAllItem().back()->getData()), 7);

  list->detach();
  list.reset();
  EXPECT_EQ(census(), before);
}

TEST_F(ListPanelTest, BindTakesItsMeasuresFromThePlaceholders) {
  std::vector<rt::Ref<Graph>> slots;
  for (double y : {20, 110}) {
    for (double x : {10, 120, 230}) slots.push_back(makeBlock(rt::stage(), {x, y, 100, 80}));
  }
  list = ListPanel::bind(slots, {});
  list->setData(countTo(7));
  EXPECT_EQ(list->position(), (rt::Point{10, 20}));
  EXPECT_EQ(list->width(), 320);
  EXPECT_EQ(list->height(), 170);
  // Slots 110 apart across and 90 down put the sixth cell in column 2, row 1, measured from the
  // first slot.
  EXPECT_EQ(list->getAllItem().at(5)->position(), (rt::Point{220, 90}));
  EXPECT_FALSE(slots.back()->visible());
  EXPECT_TRUE(list->getAllItem().front()->ui()->visible());

  FZObj::getInstance()->stageHeight = 1080;
  list->setY(20);
  EXPECT_EQ(list->y(), 40);
}

TEST_F(ListPanelTest, PageDotsFollowTheScrolling) {
  const auto dot = rt::make<StateImage>(TextureList{plainTexture(8, 8), plainTexture(12, 12)});
  rt::stage()->addChild(dot);
  makeList(12, {60, 60}, {.type = ListPanel::kHorizontal, .w = 410, .h = 60, .xgap = 10});
  list->showPagePoint(dot);
  const auto dots = rt::stage()->children().back().cast<PagePoint>();
  list->draw();
  // Six cells of 60 with gaps of 10 fill 410, so twelve cells have 12 - 6 + 1 = 7 resting places,
  // one for each dot.
  EXPECT_EQ(dots->numChildren(), 7);
  // Seven dots 20 apart are centred on 0, so the first stands at -7 * 20 / 2.
  EXPECT_EQ(dots->getChildAt(0)->x(), -70);
  EXPECT_EQ(dots->getChildAt(0)->width(), 12);
  list->endPage();
  EXPECT_EQ(dots->getChildAt(0)->width(), 8);
  EXPECT_EQ(dots->getChildAt(6)->width(), 12);

  dots->setAll(15);
  dots->setCurrent(12);
  EXPECT_EQ(dots->getCurrent(), 9);
}

// Dots drawn twice as large as the usual 14 pixels, as a large screen's layout draws them, stand twice as far apart.
TEST_F(ListPanelTest, LargerPageDotsStandFurtherApart) {
  const auto dot = rt::make<StateImage>(TextureList{plainTexture(28, 28), plainTexture(28, 28)});
  rt::stage()->addChild(dot);
  const auto dots = rt::make<PagePoint>(dot);
  dots->setAll(3);
  ASSERT_EQ(dots->numChildren(), 3);
  EXPECT_EQ(dots->getChildAt(0)->x(), -60);
  EXPECT_EQ(dots->getChildAt(1)->x() - dots->getChildAt(0)->x(), 40);
}

TEST_F(ListPanelTest, APanelMeasuresItsContentAnewAndFlicksWithoutASnap) {
  const auto panel = rt::make<Panel>(Panel::kVertical, 200, 370);
  rt::stage()->addChild(panel);
  const auto bar = panel->getScrollbar();
  panel->addChild(makeBlock(nullptr, {0, 0, 180, 330}));
  panel->draw();
  EXPECT_EQ(bar->maximum(), 1);
  advance(300ms);
  panel->addChild(makeBlock(nullptr, {0, 330, 180, 1050}));
  panel->draw();
  // 330 + 1050 pixels of content less the 370 in view; before, the content fitted and the maximum
  // stayed at 1.
  EXPECT_EQ(bar->maximum(), 1010);

  drag({100, 300}, {100, 100}, 100ms);
  advance(1s);
  EXPECT_NEAR(panel->updateScrollValue(), 1 + 200 + 400, 5);
  panel->nextPage();
  EXPECT_NEAR(bar->value(), 601 - 370, 5);
}

TEST_F(ListPanelTest, APageBarStopsAtItsEnds) {
  const auto holder = makeBlock(rt::stage(), {0, 0, 10, 10});
  const auto text = rt::make<rt::TextBox>();
  text->setName("textPage");
  holder->addChild(text);
  const auto left = rt::make<Button>(TextureList{plainTexture(30, 30)}, "", holder, 200, 0);
  const auto right = rt::make<Button>(TextureList{plainTexture(30, 30)}, "", holder, 300, 0);
  left->setName("leftarrow");
  right->setName("rightarrow");

  const auto bar = rt::make<PageBar>();
  // Gets just the holder, so the children must have been named and added by now.
  bar->initComponents(holder);
  std::vector<std::string> pages;
  bar->setCallBack({this, [&] { pages.push_back(text->text()); }});
  bar->setPageBarInfo(25, 10);
  // The first tap, left on page 1, and the fourth, right on page 3, change nothing and report
  // nothing.
  for (double x : {210, 310, 310, 310, 210, 310}) tap({x, 10});
  bar->setPageBarInfo(15, 10, true);
  bar->setIsNeedDisableBtn(true);
  // No entries still count as one page, which leaves neither button anywhere to go.
  bar->setPageBarInfo(0, 10);
  EXPECT_THAT(pages, ElementsAre("1/3", "2/3", "3/3", "2/3", "3/3", "3/2", "1/1"));
  EXPECT_TRUE(left->disabled() && right->disabled());
}

}  // namespace
}  // namespace kesra::test
