/*
 * Checks how a scroll bar's value, handle and Change events follow from code, arrows, track and
 * drags. The fixture's bar runs from 0 to 800 and starts at 400; its handle can travel 100 - 20 =
 * 80 pixels, so one pixel is worth 10 units, and the pointer positions in the tests follow from
 * that. Layout is finished on later frames, which is why the setup ends by running two.
 */
#include "engine/EngineTest.h"
#include "engine/display/HScrollBar.h"
#include "engine/display/VScrollBar.h"

namespace kesra {
namespace {

/// A plain vertical bar: arrows at 0 and 110, and between them a track of 100 with a handle of 20.
class ScrollBarTest : public EngineTest {
 protected:
  ScrollBarTest() {
    bar->setHeight(120);
    bar->setSliderParams(0, 800, 400);
    bar->setThumbPercent(0.2);
    bar->setLineSize(50);
    bar->setPageSize(300);
    frames(2);
  }

  static rt::Ref<Slider> sliderOf(const rt::Ref<ScrollBar>& bar) { return bar->getChildAt(1).cast<Slider>(); }
  static rt::Rect handleOf(const rt::Ref<ScrollBar>& bar) { return sliderOf(bar)->getChildAt(1)->globalBounds(); }

  rt::Ref<ScrollBar> bar = show<VScrollBar>();
  const int& changes = count(bar, rt::Change);
};

TEST_F(ScrollBarTest, AValueFromCodeIsClampedAndRoundedQuietly) {
  const std::pair<double, double> cases[] = {{999999999, 800}, {-1, 0}, {33.333, 33.33}, {12.345, 12.35}, {400, 400}};
  for (const auto& [given, read] : cases) {
    bar->setValue(given);
    EXPECT_DOUBLE_EQ(bar->value(), read);
  }
  // The last case leaves 400 of 800, so the handle stands half its travel below the upper arrow:
  // 10 + 40 = 50.
  EXPECT_EQ(handleOf(bar), (rt::Rect{0, 50, 10, 20}));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(rt::make<HScrollBar>()->value(), 1);
}

TEST_F(ScrollBarTest, AHeldArrowRepeatsAfterADelayUntilReleasedOrDisposed) {
  press({5, 5});
  // One step of 50 comes at once and 550ms is still within the delay; the next 200ms bring two
  // more, to 300 and 250.
  advance(550ms);
  EXPECT_EQ(bar->value(), 350);
  advance(200ms);
  release(kOutside);
  advance(1s);
  EXPECT_EQ(bar->value(), 250);
  EXPECT_EQ(changes, 3);

  press({5, 115});
  bar->dispose();
  advance(1s);
  EXPECT_EQ(bar->value(), 300);
}

TEST_F(ScrollBarTest, TheTrackPagesAndTheHandleDrags) {
  // The second page would reach 1000 and is held at the maximum.
  for (const double expected : {700, 800}) {
    click({5, 108});
    EXPECT_EQ(bar->value(), expected);
  }
  click({5, 15});
  EXPECT_EQ(bar->value(), 500);

  press({5, 65});
  // The handle was grabbed 5 pixels below its top at 60, so the pointer at 45 puts the top at 40,
  // which is 30 pixels down the track and reads 300. A pointer beside the bar does not end the
  // drag.
  moveTo({80, 45});
  EXPECT_EQ(bar->value(), 300);
  release({80, 0});
  moveTo({5, 100});
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(changes, 5);
}

TEST_F(ScrollBarTest, ItHidesItselfOrItsSliderWhileEverythingFits) {
  bar->setType("web");
  bar->setThumbPercent(2);
  EXPECT_FALSE(sliderOf(bar)->visible());
  bar->setAutoHide(true);
  frames();
  EXPECT_FALSE(bar->visible());

  bar->setThumbPercent(0.5);
  frames();
  EXPECT_FALSE(bar->visible()) << "only a draw of the bar shows it again";
  bar->draw();
  bar->setType("mobile");
  click({5, 5});
  EXPECT_TRUE(bar->visible());
  EXPECT_EQ(changes, 0);
}

TEST_F(ScrollBarTest, ASkinnedBarIsLaidOutByItsTextures) {
  // Typed as the base so that the braced list with bar has one element type.
  const rt::Ref<ScrollBar> wide = rt::make<HScrollBar>(rt::stage(), 30, 0);
  wide->setWidth(160);
  for (const auto& skinned : {bar, wide}) {
    skinned->updateUpStyle(looks(4, 22, 15));
    skinned->updateDownStyle(looks(4, 22, 15));
    skinned->updateSlideStyle(looks(2, 16, 16));
    skinned->updateBigBgTexture(Texture::fromBitmapData(solid(9, 9, kBlue)), {4, 4, 1, 1});
  }
  wide->setSliderParams(0, 10, 10);
  wide->setThumbPercent(0.05);
  bar->setThumbPercent(0.5);
  frames(3);

  // At the maximum the handle ends at 168, which is the bar's end at 190 less one arrow of 22.
  EXPECT_EQ(handleOf(wide), (rt::Rect{146, 0, 22, 22}));
  EXPECT_EQ(handleOf(bar), (rt::Rect{0, 37, 22, 46}));
  EXPECT_EQ(bar->getChildAt(3)->y(), 104);
  EXPECT_EQ(row(90, 24, 2), "B.");
  press({10, 60});
  EXPECT_EQ(lookAt(10, 60), 1);
  // The handle's middle stands at 60 for the value 400; 23 pixels further down it has reached the
  // end of its travel.
  moveTo({10, 83});
  EXPECT_EQ(bar->value(), 800);
}

/// A window that builds its list and centres itself in one frame measures its bars as they will be drawn.
TEST_F(ScrollBarTest, ABarMeasuresInTheFrameItIsMadeAsItIsDrawn) {
  std::vector<std::pair<rt::Ref<ScrollBar>, rt::Rect>> bars;
  for (const bool skinned : {false, true}) {
    const auto tall = rt::make<VScrollBar>(rt::stage(), skinned ? 80 : 40, 0);
    tall->setHeight(200);
    const auto wide = rt::make<HScrollBar>(rt::stage(), 0, skinned ? 180 : 150);
    wide->setWidth(160);
    for (const rt::Ref<ScrollBar>& made : {rt::Ref<ScrollBar>(tall), rt::Ref<ScrollBar>(wide)}) {
      if (skinned) {
        made->updateUpStyle(looks(4, 22, 15));
        made->updateDownStyle(looks(4, 22, 15));
        made->updateSlideStyle(looks(2, 16, 16));
      }
      bars.emplace_back(made, made->bounds());
    }
  }
  EXPECT_LT(bars[0].second.width, 20) << "not the arrows' first size";
  frames(2);
  for (const auto& [bar, measured] : bars) EXPECT_EQ(bar->bounds(), measured);
}

TEST_F(ScrollBarTest, APlainSliderJumpsToThePointerWithItsMaximumAtTheTop) {
  const auto slider = rt::make<Slider>(Slider::VERTICAL, rt::stage(), 50, 0);
  slider->setMaximum(900);
  frames();
  // The bars above grow downwards, but here y 25, near the top, gives 700 of 900.
  click({55, 25});
  EXPECT_EQ(slider->value(), 700);
  EXPECT_EQ(shown(55, 25), kWhite);

  slider->setBackClick(false);
  frames();
  click({55, 80});
  EXPECT_EQ(slider->value(), 700);
}

}  // namespace
}  // namespace kesra
