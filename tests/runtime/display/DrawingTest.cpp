/*
 * Draws small scenes on the stage and compares the pixels that come out, mostly as rows of
 * letters, with results worked out by hand. Larger scenes are checked against a second source: a
 * frame laid pixel by pixel here, or a fresh bitmap into which the same stage is drawn whole.
 * Because the stage redraws just what has changed, many tests render once to settle it, change
 * something and render again, so that missed damage shows up as stale pixels. Hand-made frames, a
 * node that counts its paintings and a source of random changes serve these tests.
 */
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include "runtime/core/Log.h"
#include "runtime/display/Canvas.h"
#include "runtime/display/raster/RowRuns.h"
#include "support/DisplayTest.h"

namespace rt {
namespace {

using Drawing = DisplayTest;

TEST_F(Drawing, PicturesSnapMirrorStretchAndShowRegions) {
  const auto colors = strip({kRed, kRed, kGreen, kBlue, kBlue, kBlue, kWhite, kRed, kGreen, kGreen, kWhite});
  const auto picture = add<Picture>(stage(), colors);
  // 1.6 is rounded to column 2. Mirrored at 10.2, the picture reaches from -0.8 to 10.2, so its
  // left edge rounds to -1 and the white pixel there falls off the screen.
  picture->setX(1.6);
  EXPECT_EQ(row(0, 0, 14), "..RRGBBBWRGGW.");
  picture->setScaleX(-1);
  picture->setX(10.2);
  EXPECT_EQ(row(0, 0, 12), "GGRWBBBGRR..");

  // The region holds pixels 1 to 3: red, green and blue. At scale -2 it spans 4.2 to 10.2, which
  // rounds to columns 4 to 9, blue first.
  picture->showRegion(colors, {1, 0, 3, 1});
  picture->setScaleX(-2);
  EXPECT_EQ(row(0, 3, 8), ".BBGGRR.");
  picture->setScaleX(3);
  EXPECT_EQ(row(0, 9, 11), ".RRRGGGBBB.");
  picture->setSmoothing(true);
  EXPECT_THAT(row(0, 9, 11), testing::MatchesRegex("[.]R+[?G]+B+[.]")) << "nothing from outside the region bleeds in";

  picture->setSmoothing(false);
  // The scale of 3 now runs downwards, so row 7 lies in the third pixel, blue, which covers rows 6
  // to 8. The picture's single row of height falls in column 9.
  picture->setRotation(90);
  picture->setX(10);
  EXPECT_EQ(row(7, 8, 3), ".B.");
  colors->dispose();
  EXPECT_EQ(row(7, 8, 3), "...");
}

// Alpha 0x80 is 128 of 255: red becomes 128, and the blue of 100 below keeps 100 * 127 / 255,
// about 50 or 0x32. Halved by the parent, 64 of red lies over 100 * 191 / 255, about 75 or 0x4B.
TEST_F(Drawing, AlphaAndColourTransformsAddUpDownTheTree) {
  stage()->setBackgroundColor(0x000064);
  const auto parent = add(stage());
  const auto picture = add<Picture>(parent, make<Bitmap>(11, 1, true, 0x80FF0000));
  addBox(parent, {0, 5, 11, 1}, kRed, 0.5);
  const auto expectAll = [&](std::uint32_t color) {
    EXPECT_EQ(shown(0, 0), color);
    EXPECT_EQ(shown(10, 0), color) << "the end of a row is blended by another loop";
    EXPECT_EQ(shown(0, 5), color);
  };
  expectAll(0x800032);
  parent->setAlpha(0.5);
  expectAll(0x40004B);
  // The transform replaces the parent's alpha of 0.5, so the picture is back at half: green 100
  // shows as 0x32. The picture's own offset then adds to the parent's, and half of 200 is 0x64.
  parent->setColorTransform({.redMultiplier = 0, .greenOffset = 100});
  expectAll(0x003232);
  picture->setColorTransform({.greenOffset = 100});
  EXPECT_EQ(shown(0, 0), 0x006432u);
}

TEST_F(Drawing, BitmapFillsTileAndStretchedSlicesLeaveNoSeam) {
  const auto source = strip({kRed, kGreen, kBlue});
  const auto fill = [&](double firstPixel, double width, bool repeat) {
    const auto shape = add<Shape>(stage());
    shape->graphics().beginBitmapFill(source, Matrix::translation(-firstPixel, 0), repeat);
    shape->graphics().drawRect(0, 0, width, 1);
    return shape;
  };
  fill(1, 7, true)->setPosition(0.7, 5);
  EXPECT_EQ(row(5, 0, 9), ".GBRGBRG.");

  // The slices meet at 1.3 and at 1.3 + 4.4 = 5.7. Both neighbours round a shared edge alike, to 1
  // and 6, so no column is left out or covered twice.
  fill(0, 1, false)->setX(0.3);
  const auto middle = fill(1, 1, false);
  middle->setX(1.3);
  middle->setWidth(4.4);
  fill(2, 1, false)->setX(5.7);
  EXPECT_EQ(row(0, 0, 8), "RGGGGGB.");
}

TEST_F(Drawing, StrokesAreSharpAndGradientsRunTheWayTheyAreTold) {
  Graphics& pen = add<Shape>(stage())->graphics();
  // A line of width 1 centred on x = 2 would cover half of columns 1 and 2; it is moved onto
  // column 2 whole.
  pen.lineStyle(1, kGreen);
  pen.beginFill(kRed);
  pen.drawRect(2, 2, 4, 10);
  pen.endFill();
  EXPECT_EQ(row(6, 0, 8), "..GRRRG.");

  pen.noLine();
  // The gradient spans rows 0 to 100. Row 40 is at about 103 of 255, before the first stop at 127;
  // row 75 is at about 192, halfway to the second, hence a blue near 130. Past the end the last
  // colour goes on.
  pen.beginGradientFill(Gradient::across({20, 0, 10, 100}, std::numbers::pi / 2, {{kRed, 1, 127}, {kBlue, 1, 255}}));
  pen.drawRect(20, 0, 10, 120);
  EXPECT_EQ(shown(25, 40), kRed);
  EXPECT_NEAR(shown(25, 75) & 0xFF, 130, 3);
  EXPECT_EQ(shown(25, 110), kBlue);
}

TEST_F(Drawing, MasksAndScrollRectanglesCut) {
  const auto list = add(stage());
  add<Picture>(list, strip({kRed, kGreen, kBlue, kWhite, kRed, kGreen}))->setScaleY(100);
  list->setX(2);
  list->setScrollRect(Rect{1, 0, 4, 100});
  EXPECT_EQ(row(50, 0, 8), "..GBWR..");

  // A mask without a parent is placed in the stage's coordinates: it uncovers columns 3 and 4,
  // although the list stands at 2. Its alpha of 0 does not matter, since it is the shape that
  // cuts.
  const auto mask = addBox<Shape>(nullptr, {3, 0, 2, 100}, kRed, 0);
  list->setMask(mask);
  EXPECT_EQ(row(50, 0, 8), "...BW...");
  // Drawing on a mask already in use must reach the masked node: this uncovers column 2 in rows 60
  // to 69.
  mask->graphics().beginFill(kRed, 0);
  mask->graphics().drawRect(-1, 60, 1, 10);
  EXPECT_EQ(row(50, 0, 8), "...BW...");
  EXPECT_EQ(row(65, 0, 8), "..GBW...");
}

TEST_F(Drawing, FiltersGiveTheirPixels) {
  struct Case {
    Filter filter;
    const char* pixels;
  };
  // The box covers columns 3 to 8, and row 30 is too far from its top and bottom for blurY to
  // show. A blur of 3 leaves a third of the colour one pixel outside, which a strength of 9 makes
  // full; two passes leave a ninth two pixels outside, which takes a strength above 9 to fill with
  // room for rounding.
  const Case cases[] = {
      {GlowFilter{.color = kRed, .blurX = 3, .blurY = 3, .strength = 9}, "..RWWWWWWR.."},
      {GlowFilter{.color = kRed, .blurX = 3, .blurY = 3, .strength = 10, .quality = 2}, ".RRWWWWWWRR."},
      {GlowFilter{.color = kRed, .blurX = 3, .blurY = 3, .strength = 9, .inner = true}, "...RWWWWR..."},
      {GlowFilter{.color = kRed, .blurX = 3, .blurY = 3, .strength = 9, .knockout = true}, "..R......R.."},
      {DropShadowFilter{.distance = 2, .angle = 0, .color = kBlue, .blurX = 0, .blurY = 0}, "...WWWWWWBB."},
      {DropShadowFilter{.distance = 2, .angle = 0, .color = kBlue, .blurX = 0, .inner = true}, "...BBWWWW..."},
      {DropShadowFilter{.distance = 2, .angle = 180, .color = kBlue, .blurX = 0, .hideObject = true}, ".BBBBBB....."},
      {BlurFilter{3, 0}, "..??WWWW??.."},
      {ColorMatrixFilter{{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, -255, 0, 0, 0, 1, 0}}, "...GGGGGG..."},
  };
  const auto box = addBox(stage(), {3, 10, 6, 40});
  for (const Case& c : cases) {
    box->setFilters({c.filter});
    EXPECT_EQ(row(30, 0, 12), c.pixels);
  }
  box->setFilters({BlurFilter{3, 0}});
  EXPECT_EQ(shown(2, 30), 0x555555u);
  // The filter takes the node together with its children, so it is the red child that turns grey
  // here.
  addBox(box, {0, 0, 6, 40}, kRed);
  box->setFilters({ColorMatrixFilter::saturation(0)});
  EXPECT_EQ(shown(5, 30), 0x363636u);
}

TEST_F(Drawing, ADenseScreenHasMorePixelsForTheSameStage) {
  addBox(stage(), {1.5, 10, 2, 20})->setFilters({DropShadowFilter{1, 0, kRed, 1, 0, 0}});
  stage()->setPixelRatio(2);
  EXPECT_EQ(stage()->screen()->width(), 400);
  EXPECT_EQ(row(30, 0, 10), "...WWWWRR.");
}

TEST_F(Drawing, BitmapsCopyBlendAndDrawSubtrees) {
  const auto source = Bitmap::fromArgb(2, 1, {0x80FF0000, 0xFF00FF00});
  const auto target = make<Bitmap>(4, 1, true, 0xFF0000FF);
  // Cut to the source, the rectangle keeps just column 0, which lands in column 0 and replaces the
  // blue without blending.
  target->copyPixels(source, {-1, 0, 2, 9}, {-1, 0});
  target->copyPixels(source, source->rect(), {3, 0}, true);
  // Source and destination overlap. Copying pixel by pixel from the left would read column 1 after
  // overwriting it, and column 2 would turn red instead of staying blue.
  target->copyPixels(target, {0, 0, 2, 1}, {1, 0});
  EXPECT_THAT(target->pixels(), testing::ElementsAre(0x80800000, 0x80800000, 0xFF0000FF, 0xFF80007F));
  // Pixels are stored multiplied by their alpha; reading one divides it out, so red 0x80 at alpha
  // 0x80 comes back as 0xFF.
  EXPECT_EQ(target->getPixel32(0, 0), 0x80FF0000);
  EXPECT_EQ(target->getPixel32(4, 0), 0u);

  const auto tree = addBox(nullptr, {70, 70, 1, 1}, kRed);
  addBox(tree, {1, 0, 5, 1}, kGreen);
  tree->setVisible(false);
  target->fillRect(target->rect(), 0);
  // The node's own position and its being hidden do not count when it is drawn this way. Doubled
  // in width, red covers columns 0 and 1 and green goes on from 2; the clip leaves columns 1 and
  // 2.
  target->draw(tree, Matrix::scaling(2, 1), {}, Rect{1, 0, 2, 1});
  EXPECT_THAT(target->pixels(), testing::ElementsAre(0, 0xFFFF0000, 0xFF00FF00, 0));

  EXPECT_THROW(make<Bitmap>(-1, 1), RangeError);
  EXPECT_THROW(make<Bitmap>(16000, 16000), RangeError);
}

TEST_F(Drawing, OnlyWhatChangedIsRedrawn) {
  addBox(stage(), {0, 0, 200, 150}, kBlue);
  const auto picture = add<Picture>(add(stage()), make<Bitmap>(10, 10));
  picture->setPosition(100, 100);
  stage()->render();
  picture->setX(100);
  EXPECT_TRUE(stage()->render().empty());

  picture->bitmap()->setPixel32(0, 0, 0xFFFF0000);
  const std::vector<PixelBox> redrawn = stage()->render();
  ASSERT_EQ(redrawn.size(), 1u);
  EXPECT_LT(redrawn[0].area(), 15 * 15);
  EXPECT_EQ(shown(100, 100), kRed);
}

TEST_F(Drawing, APictureIsRedrawnOnlyWhereItCanLeaveAMark) {
  // Clear but for a red square in the middle.
  const auto bitmap = make<Bitmap>(40, 40);
  bitmap->fillRect({18, 18, 4, 4}, 0xFFFF0000);
  addBox(stage(), {0, 0, 200, 150});
  const auto holder = add(stage());
  const auto picture = add<Picture>(holder, bitmap);
  picture->setPosition(50, 50);
  stage()->render();
  // Old and new place of the square together cover 5 by 4 pixels, while those of the whole picture
  // would cover 41 by 40.
  picture->setX(51);
  int area = 0;
  for (const PixelBox& box : stage()->render()) area += box.area();
  EXPECT_LT(area, 12 * 12) << "the clear border needs no redrawing";

  // The fresh bitmap owes nothing to earlier frames, so a difference means that the last render
  // left stale pixels on the screen.
  const auto drawnAfresh = [] {
    stage()->render();
    const auto fresh = make<Bitmap>(200, 150, false);
    fresh->draw(stage());
    return std::ranges::equal(stage()->screen()->pixels(), fresh->pixels());
  };
  holder->setColorTransform({.alphaOffset = 100});
  stage()->render();
  picture->setX(80);
  EXPECT_TRUE(drawnAfresh()) << "colours leave what is clear so";

  picture->setSmoothing(true);
  picture->setScaleX(6);
  picture->setScaleY(6);
  picture->setPosition(-80, -80);
  stage()->render();
  picture->setPosition(-10, -20);
  EXPECT_TRUE(drawnAfresh()) << "smoothing spreads the square beyond its pixels";
}

/// `over` and `level` worked out channel by channel, as a reference for the screen's own row loops: the level is
/// rounded to the nearest, what shows of the pixel below is rounded down.
std::uint32_t laidOver(std::uint32_t top, std::uint32_t below, unsigned level) {
  // Adding half the divisor rounds to the nearest: 100 at level 153 gives (30600 + 255) / 510 =
  // 60.
  const auto times = [](unsigned channel, unsigned by) { return (2 * channel * by + 255) / 510; };
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const unsigned faded = times(top >> shift & 0xFF, level);
    // Taking alpha from 256 keeps both ends exact: alpha 0 keeps the pixel below, and alpha 255
    // leaves 255 * 1 / 256 = 0 of it. As long as no channel of the top exceeds its alpha, the sum
    // stays within 255 and nothing carries into the next channel.
    out |= (faded + (below >> shift & 0xFF) * (256 - times(top >> 24, level)) / 256) << shift;
  }
  return out;
}

/// A translucent disc with a wide transparent border, as a figure's frame would be, crossed by an opaque band that is
/// long enough to be copied and broken by a gap.
Ref<Bitmap> figureFrame(std::uint32_t color) {
  std::vector<std::uint32_t> argb(24 * 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 24; ++x) {
      // The centre at 13, 16 is off the middle of the 24 by 30 frame, so a row mirrored by mistake
      // cannot pass for a plain one.
      if ((x - 13) * (x - 13) + (y - 16) * (y - 16) < 64) argb[y * 24 + x] = 0xB0000000 | (color + x * 5 + y);
      if (y >= 14 && y < 17 && x != 20) argb[y * 24 + x] = 0xFF000000 | (color + x * 7 + y);
    }
  }
  return Bitmap::fromArgb(24, 30, argb);
}

TEST_F(Drawing, ABusyFrameEqualsOneLaidPixelByPixel) {
  std::vector<std::uint32_t> scenery(200 * 150);
  for (std::size_t i = 0; i < scenery.size(); ++i)
    scenery[i] = 0xFF000000 | static_cast<std::uint32_t>(i * 2654435761u >> 8);
  const auto backdrop = add<Picture>(stage(), Bitmap::fromArgb(200, 150, scenery, false));
  const std::array frames{figureFrame(0x802010), figureFrame(0x106080)};
  std::vector<Ref<Picture>> figures;
  for (int i = 0; i < 30; ++i) {
    figures.push_back(add<Picture>(stage(), frames[0]));
    figures[i]->setScaleX(i % 2 ? -1 : 1);
    figures[i]->setAlpha(i % 3 ? 1 : 0.6);
  }
  for (int step = 0; step < 8; ++step) {
    // From the fourth step on the backdrop leaves a band of the stage's own colour.
    backdrop->setPosition(0, step < 4 ? 0 : 20.4);
    for (int i = 0; i < 30; ++i) {
      figures[i]->setBitmap(frames[(i + step) % 2]);
      // The figures start between columns -5 and 186 and are 24 wide, so some hang over the left
      // and right edges and their rows are drawn clipped.
      figures[i]->setPosition(i * 37 % 190 - 5 + step * 0.3, i * 23 % 140 - 8 + std::sin(step + i) * 1.7);
    }
    stage()->render();

    std::vector<std::uint32_t> expected(200 * 150, 0xFF000000);
    const int backdropTop = snapped(backdrop->y());
    for (int y = std::max(backdropTop, 0); y < 150; ++y) {
      std::copy_n(&backdrop->bitmap()->pixels()[(y - backdropTop) * 200], 200, &expected[y * 200]);
    }
    for (const auto& figure : figures) {
      const bool mirrored = figure->scaleX() < 0;
      // A mirrored picture lies to the left of its x, and it is its left edge that is rounded, so
      // the width comes off before the rounding.
      const int left = snapped(figure->x() - (mirrored ? 24 : 0)), top = snapped(figure->y());
      const unsigned level = figure->alpha() == 1 ? 255 : 153;
      for (int y = std::max(top, 0); y < std::min(top + 30, 150); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + 24, 200); ++x) {
          const int column = mirrored ? left + 23 - x : x - left;
          std::uint32_t& out = expected[y * 200 + x];
          out = laidOver(figure->bitmap()->pixels()[(y - top) * 24 + column], out, level);
        }
      }
    }
    const auto screen = stage()->screen()->pixels();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(screen[i], expected[i]) << "step " << step << ", at " << i % 200 << ", " << i / 200;
    }
  }
}

TEST_F(Drawing, PicturesAndShapesInOneStripKeepTheirOrder) {
  std::vector<std::uint32_t> scenery(200 * 150);
  for (std::size_t i = 0; i < scenery.size(); ++i)
    scenery[i] = 0xFF000000 | static_cast<std::uint32_t>(i * 2246822519u >> 8);
  add<Picture>(stage(), Bitmap::fromArgb(200, 150, scenery, false));
  const auto under = add<Picture>(stage(), figureFrame(0x802010));
  const auto veil = addBox(stage(), {0, 0, 40, 40}, kGreen, 0.5);
  const auto over = add<Picture>(add(stage()), figureFrame(0x106080));
  over->setScaleX(-1);
  over->setAlpha(0.6);
  for (int step = 0; step < 9; ++step) {
    under->setPosition(10 + step * 7.3, 12 + step * 9);
    veil->setPosition(18 + step * 5, 20.5 + step * 8);
    over->setPosition(60 - step * 3, 25 + step * 10);
    // Every third step the strips hold only pictures; otherwise a shape lies between two of them.
    veil->setVisible(step % 3 != 2);
    stage()->render();
    const auto fresh = make<Bitmap>(200, 150, false);
    fresh->draw(stage());
    ASSERT_TRUE(std::ranges::equal(stage()->screen()->pixels(), fresh->pixels())) << "step " << step;
  }
}

/// Own content that counts its paintings, and that may fail at them.
class Tally : public Node {
 public:
  int paintings = 0;
  bool fails = false;

 protected:
  std::optional<Rect> ownBounds() const override { return Rect{0, 0, 10, 10}; }
  void paintOwn(Canvas& canvas) override {
    ++paintings;
    if (fails) throw std::runtime_error("the tally failed");
    canvas.fillRect({0, 0, 10, 10}, DisplayTest::kRed);
  }
};

TEST_F(Drawing, OnlyTheStripsThatReachANodeAskItToPaint) {
  // Cells of damage are 64 pixels: the corners and the middle lie in different ones.
  const auto topLeft = addBox(stage(), {2, 2, 4, 4});
  const auto bottomRight = addBox(stage(), {190, 140, 4, 4});
  const auto neighbour = addBox(stage(), {95, 75, 4, 4});
  const auto tally = add<Tally>(stage());
  tally->setPosition(90, 70);
  stage()->render();
  EXPECT_EQ(stage()->screen()->getPixel(91, 71), kRed);

  tally->paintings = 0;
  // Columns 3 and 191 fall in cells 0 and 2, while the tally, from 90 to 100, lies in cell 1
  // between them.
  topLeft->setX(3);
  bottomRight->setX(191);
  stage()->render();
  EXPECT_EQ(tally->paintings, 0) << "the box around two far strips holds the node, but neither strip does";

  tally->fails = true;
  expectFault("the tally failed");
  const int faults = faultCount();
  neighbour->setX(96);
  stage()->render();
  EXPECT_EQ(faultCount() - faults, 1) << "the one strip over it, as without a plan";
  topLeft->setX(4);
  bottomRight->setX(192);
  stage()->render();
  EXPECT_EQ(faultCount() - faults, 1) << "no strip over it";
}

}  // namespace

namespace raster {
// GoogleTest finds this by the namespace of its argument, so it has to stand in raster itself and
// not in an unnamed namespace.
void PrintTo(const Run& run, std::ostream* out) {
  *out << run.left << ".." << run.right << (run.opaque ? " opaque" : "");
}
}  // namespace raster

namespace {

/// Runs of a row written a letter to a pixel: '.' transparent, 'p' translucent, 'O' opaque.
std::vector<raster::Run> runsOfRow(const std::string& letters) {
  std::vector<raster::Pixel> pixels;
  for (const char letter : letters) pixels.push_back(letter == '.' ? 0 : letter == 'p' ? 0x80402010 : 0xFF804020);
  const raster::RowRuns runs(
      {pixels.data(), static_cast<int>(pixels.size()), {0, 0, static_cast<int>(pixels.size()), 1}});
  const auto row = runs.row(0);
  return {row.begin(), row.end()};
}

TEST(RowRuns, SkipGapsCopyLongOpaqueStretchesAndWidenToEightPixels) {
  using raster::Run;
  // A gap of 7 is blended over, while one of 8 parts two runs. Blended runs grow to eight pixels
  // or a multiple where there is room, so 3 to 6 becomes 0 to 8 and ten pixels become 16. An
  // opaque stretch gets its own run from 16 pixels on and keeps its exact ends, since copying a
  // transparent pixel would erase what lies below.
  const std::string opaque16(16, 'O');
  const struct {
    std::string row;
    std::vector<Run> runs;
  } cases[] = {
      {"......", {}},
      {"...ppp..", {{0, 8, false}}},
      {"pppppppppp" + std::string(12, '.'), {{0, 16, false}}},
      {"pp.......pp", {{0, 11, false}}},
      {"p........p", {{0, 8, false}, {8, 10, false}}},
      {opaque16, {{0, 16, true}}},
      {opaque16.substr(1), {{0, 15, false}}},
      {"pOOOp", {{0, 5, false}}},
      {"pp" + opaque16 + ".p", {{0, 2, false}, {2, 18, true}, {18, 20, false}}},
      {"." + opaque16 + "..." + opaque16, {{1, 17, true}, {20, 36, true}}},
  };
  for (const auto& c : cases) EXPECT_EQ(runsOfRow(c.row), c.runs) << c.row;
}

TEST_F(Drawing, APictureWhosePixelsChangeDropsItsRuns) {
  std::vector<std::uint32_t> argb(40, 0);
  std::fill_n(argb.begin(), 20, 0xFFFF0000);
  const auto bitmap = Bitmap::fromArgb(40, 1, argb);
  EXPECT_EQ(bitmap->rowRuns(), nullptr) << "not before it has been shown unchanged";
  ASSERT_NE(bitmap->rowRuns(), nullptr);
  EXPECT_EQ(bitmap->rowRuns()->row(0).size(), 1u);

  const auto picture = add<Picture>(stage(), bitmap);
  for (const int x : {1, 2}) {
    picture->setX(x);
    EXPECT_EQ(row(0, 0, 24), std::string(x, '.') + std::string(20, 'R') + std::string(4 - x, '.'));
  }
  // With the old table the green pixel would be skipped as part of a gap, and the other two copied
  // as if opaque.
  bitmap->setPixel32(30, 0, 0xFF00FF00);
  bitmap->setPixel32(4, 0, 0x800000FF);
  bitmap->setPixel32(5, 0, 0);
  EXPECT_EQ(shown(32, 0), kGreen) << "a pixel in what was a gap";
  EXPECT_EQ(shown(6, 0), 0x000080u) << "blended, not copied, in what was an opaque run";
  EXPECT_EQ(shown(7, 0), 0u);
  // The opaque stretches left are 4 and 14 pixels long, both under 16, and the hole of one pixel
  // is too short to skip, so pixels 0 to 19 make one blended run. Pixel 30 makes the second.
  const auto rebuilt = bitmap->rowRuns();
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->row(0).size(), 2u) << "the opaque run, broken, is blended whole";

  // Pixels 2 to 5 are red, red, translucent blue and clear; mirrored from x = 10 they fill columns
  // 9 down to 6.
  picture->showRegion(bitmap, {2, 0, 4, 1});
  picture->setScaleX(-1);
  picture->setX(10);
  EXPECT_EQ(row(0, 4, 8), "...?RR..") << "a region cuts the runs, mirrored too";
}

/// Changes a tree at random, in every way that the screen has to notice.
class Meddler {
 public:
  explicit Meddler(unsigned seed) : random_(seed) {
    for (int i = 0; i < 14; ++i) nodes_.push_back(make<Container>());
    for (const auto& node : nodes_) {
      redraw(node);
      stage()->addChild(node);
      // Pictures with transparent borders, which are redrawn only where they can leave a mark.
      if (below(2) == 0) DisplayTest::add<Picture>(node, frame_, below(2) == 0)->setPosition(real(20), real(20));
    }
  }

  void meddle() {
    const Ref<Container> node = anyNode();
    const Ref<Container> other = anyNode();
    switch (below(18)) {
      case 0:
        return node->setVisible(below(4) != 0);
      case 1:
        // The values run from 0 to 4 / 3, so alphas past full are tried too.
        return node->setAlpha(below(5) / 3.0);
      case 2:
        return node->setScaleX(std::array{1.0, -1.0, 0.7, 9.0}[below(4)]);
      case 3:
        return node->setRotation(below(3) == 0 ? real(360) : 0);
      case 4:
        return node->setRotationY(below(4) == 0 ? real(40) : 0);
      case 5:
        return node->setFilters(below(3) == 0 ? Filters{DropShadowFilter{.color = 0xFFFF00}} : Filters{});
      case 6:
        return node->setScrollRect(below(3) == 0 ? std::optional(Rect{real(20), real(20), 60, 50}) : std::nullopt);
      case 7:
        return node->setMask(below(3) == 0 && !node->isWithin(*other) ? other : nullptr);
      case 8:
        // Putting the node under its own descendant would close a loop, so it leaves the tree
        // instead; cases 9 and 10 can bring it back.
        return other->isWithin(*node) ? node->detach() : other->addChild(node);
      case 9:
        return stage()->addChildAt(node, 0);
      case 10:
        return stage()->addChild(node);
      case 11:
        return redraw(node);
      case 12:
        return bitmap_->fillRect({real(30), real(30), 12, 12}, static_cast<std::uint32_t>(random_()));
      case 13:
        // Offsets and negative multipliers, which leave what is transparent so.
        return node->setColorTransform(below(2) == 0 ? ColorTransform{}
                                                     : ColorTransform{.alphaMultiplier = below(2) == 0 ? 1.0 : -1.0,
                                                                      .alphaOffset = real(300) - 150});
      case 14:
        // A mark in the border, or the border made clear again.
        return frame_->fillRect({real(20), real(26), 3, 3}, below(2) == 0 ? 0 : 0xFF00FF00);
      default:
        return node->setPosition(real(120) - 10, real(90) - 10);
    }
  }

 private:
  unsigned below(unsigned count) { return random_() % count; }
  double real(double limit) { return below(1000) * limit / 1000; }
  Ref<Container> anyNode() { return nodes_[below(nodes_.size())]; }

  void redraw(const Ref<Container>& node) {
    node->graphics().clear();
    if (below(2) == 0) {
      node->graphics().beginBitmapFill(bitmap_);
    } else {
      node->graphics().beginFill(below(0xFFFFFF), 0.8);
    }
    node->graphics().drawRect(0, 0, 10 + below(30), 10 + below(30));
  }

  std::mt19937 random_;
  std::vector<Ref<Container>> nodes_;
  // The nodes share this bitmap, so one change to it can call for redrawing in several places.
  // Being initialized here, it and the frame exist before the constructor's body uses them.
  Ref<Bitmap> bitmap_ = make<Bitmap>(40, 40, true, 0xC0208040);
  Ref<Bitmap> frame_ = figureFrame(0x402010);
};

/// The smoothing of a slanted edge differs a little with where a strip cuts it.
bool looksTheSame(std::uint32_t first, std::uint32_t second) {
  const auto gap = [&](int shift) { return std::abs(int(first >> shift & 0xFF) - int(second >> shift & 0xFF)); };
  // Channels up to 20 apart pass, so 0x32 against 0x40 is the same and against 0x50 is not. Alpha
  // is not compared.
  return first == second || std::max({gap(0), gap(8), gap(16)}) <= 20;
}

TEST_F(Drawing, AScreenKeptUpToDateEqualsOneDrawnAfresh) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    stage()->removeChildren();
    Meddler meddler(seed);
    for (int step = 0; step < 150; ++step) {
      meddler.meddle();
      // Two changes before one render make sure that their damage adds up.
      if (step % 3 == 0) meddler.meddle();
      stage()->render();
      const auto fresh = make<Bitmap>(200, 150, false);
      fresh->draw(stage());
      ASSERT_TRUE(std::ranges::equal(stage()->screen()->pixels(), fresh->pixels(), looksTheSame))
          << "seed " << seed << ", step " << step;
    }
  }
}

}  // namespace
}  // namespace rt
