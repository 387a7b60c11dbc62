/*
 * Compares rows of pixels, one letter per colour and a dot for nothing, after images have been
 * stretched in slices. ScaleBitmap and DelScaleBitmap keep the edges outside a grid and stretch
 * the rest, Scale3Image repeats its middle, and CLoading uncovers such a bar by percent. The
 * sources are a few pixels large, so a wrongly stretched column shows in the text.
 */
#include "engine/EngineTest.h"
#include "engine/display/CLoading.h"
#include "engine/display/DelScaleBitmap.h"
#include "engine/display/Scale3Image.h"
#include "engine/display/ScaleBitmap.h"

namespace kesra {
namespace {

class SlicedImageTest : public EngineTest {
 protected:
  /// Red corners, green edges and a blue centre, one pixel each.
  static rt::Ref<rt::Bitmap> frame() {
    return rt::Bitmap::fromArgb(3, 3, {kRed, kGreen, kRed, kGreen, kBlue, kGreen, kRed, kGreen, kRed}, false);
  }
  static std::vector<std::string> picture() { return {row(0, 0, 7), row(1, 0, 7), row(2, 0, 7), row(3, 0, 7)}; }

  static constexpr rt::Rect kGrid{1, 1, 1, 1};
  const std::vector<std::string> frameOf6By4{"RGGGGR.", "GBBBBG.", "GBBBBG.", "RGGGGR."};
};

TEST_F(SlicedImageTest, AFrameStretchesItsEdgesAndKeepsItsLayoutAcrossStates) {
  const auto box = show<ScaleBitmap>(frame());
  // Without a grid this size is not applied, nor is it remembered when the grid arrives.
  box->setSize(50, 50);
  box->setScalingGrid(kGrid);
  EXPECT_EQ(box->width(), 3);
  box->setSize(6, 4);
  EXPECT_EQ(picture(), frameOf6By4);
  EXPECT_EQ(box->clone()->bounds(), (rt::Rect{0, 0, 6, 4}));

  EXPECT_EQ(errorOf([&] { box->updateState(solid(4, 3, kWhite)); }), "New and old bitmapData dimensions must be equal");
  box->updateState(solid(3, 3, kWhite));
  EXPECT_EQ(row(3, 0, 7), "WWWWWW.");
  // The middle column alone is doubled: 1 + 2 + 1 = 4. The width is laid out in slices, while the
  // matrix stays unscaled.
  box->setScaleX(2);
  EXPECT_EQ(row(3, 0, 7), "WWWW...");
  EXPECT_EQ(box->matrix().a, 1);
}

TEST_F(SlicedImageTest, AGridWithoutHeightMakesAThreeSlice) {
  const auto bar = show<ScaleBitmap>(strip({kRed, kGreen, kBlue}));
  bar->setScalingGrid(rt::Rect{1, 0, 1, 0});
  bar->setSize(6, 1);
  EXPECT_EQ(row(0, 0, 7), "RGGGGB.");
  EXPECT_EQ(bar->height(), 1);
}

TEST_F(SlicedImageTest, ARedrawnFrameSparesTheBitmapItWasGiven) {
  const auto given = frame();
  const auto box = show<DelScaleBitmap>(given);
  EXPECT_EQ(errorOf([&] {
              box->setScale9Grid(rt::Rect{2, 2, 2, 1});
            }),
            "#001 - The _scale9Grid does not match the original BitmapData");
  box->setScale9Grid(kGrid);
  // A width of 0 still leaves the two edge columns. The next width is drawn from the source again,
  // not from this squeezed result, so the centre comes back.
  box->setSize(0, 4);
  EXPECT_EQ(row(1, 0, 3), "GG.");
  box->setWidth(6);
  EXPECT_EQ(picture(), frameOf6By4);
  EXPECT_EQ(box->clone()->bitmap()->width(), 6);

  box->setScale9Grid({});
  EXPECT_EQ(row(0, 0, 7), "RRGGRR.");
  box->setScale9Grid(kGrid);
  box->setBitmap(solid(1, 1, kWhite));
  EXPECT_EQ(row(0, 0, 3), "W..");
  box->dispose();
  EXPECT_FALSE(given->isDisposed());
}

TEST_F(SlicedImageTest, AStripTilesItsMiddle) {
  const auto bar = show<Scale3Image>();
  bar->addBarSource(strip({kRed}), strip({kGreen, kBlue}), strip({kWhite}));
  EXPECT_EQ(bar->mbWidth(), 2);
  bar->setMbWidth(5);
  // This second source leaves the picture as it was. The clone below goes back to the middle's
  // natural width: 1 + 2 + 1 = 4.
  bar->addBarSource(strip({kWhite, kWhite}));
  EXPECT_EQ(row(0, 0, 8), "RGBGBGW.");
  EXPECT_EQ(bar->clone()->width(), 4);
}

TEST_F(SlicedImageTest, AProgressBarIsRevealedFromItsOrigin) {
  const auto bar = show<CLoading>();
  bar->addBgSource(solid(11, 1, kBlue));
  bar->addBarSource(strip({kRed}), strip({kGreen}), strip({kRed}));
  bar->addForeSource(strip({kWhite}));
  bar->setMbWidth(6);
  bar->setStartX(2);
  // The cut is measured from x 0, not from the bar's start at 2. At 20 percent it has just come to
  // the bar, so nothing shows; at 50.9 it lies near 5 and uncovers the pixels 2 to 4. Values
  // outside 0 to 100 are clamped.
  const std::pair<double, const char*> cases[] = {
      {150, "WBRGGGGGGRB"}, {-5, "WBBBBBBBBBB"}, {20, "WBBBBBBBBBB"}, {50.9, "WBRGGBBBBBB"}};
  for (const auto& [percent, expected] : cases) {
    bar->gotoAndStop(percent);
    bar->update();
    EXPECT_EQ(row(0, 0, 11), expected) << percent;
  }

  rt::stage()->addChild(bar->clone());
  EXPECT_EQ(row(0, 0, 11), "WBBRGGGGGGR");
}

}  // namespace
}  // namespace kesra
