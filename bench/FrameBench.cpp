// One 1920x1080 frame: a background and 200 translucent figures.

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <memory>

#include "bench/BenchApp.h"
#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/Texture.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"

namespace kesra::bench {
namespace {

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
constexpr int kFigures = 200, kFigureWidth = 128, kFigureHeight = 160;

rt::Ref<rt::Bitmap> backdrop() { return rt::make<rt::Bitmap>(kScreenWidth, kScreenHeight, false, 0xFF204060); }

// The circle stands in the middle at (64, 80), so it leaves 4 pixels free at the sides and 20
// above and below.
rt::Ref<rt::Bitmap> disc(std::uint32_t color) {
  const auto shape = rt::make<rt::Shape>();
  shape->graphics().beginFill(color, 0.9);
  shape->graphics().drawCircle(kFigureWidth / 2.0, kFigureHeight / 2.0, 60);
  shape->graphics().endFill();
  const auto pixels = rt::make<rt::Bitmap>(kFigureWidth, kFigureHeight);
  pixels->draw(shape);
  return pixels;
}

/// Spread over the whole screen, and wholly on it.
rt::Point placeOf(int figure) {
  // Figure 1 stands at (381, 235), and figure 5 wraps round to (109, 251). The largest x is 2 +
  // 1787 = 1789, so a figure ends at 1917 at most. That leaves room on both sides for the drift of
  // up to 1.7 pixels in frameOfClips.
  return {2.0 + figure * 379 % (kScreenWidth - kFigureWidth - 4),
          2.0 + figure * 233 % (kScreenHeight - kFigureHeight - 4)};
}

// The image borrows the bitmap's pixels and does not copy them, so the bitmap must outlive it.
// Pixman wants the row length in bytes, hence the width times 4.
auto pixmanImage(const rt::Ref<rt::Bitmap>& bitmap) {
  pixman_image_t* image =
      pixman_image_create_bits(bitmap->transparent() ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8, bitmap->width(),
                               bitmap->height(), bitmap->editPixels().data(), bitmap->width() * 4);
  return std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>(image, pixman_image_unref);
}

// Hands the same background and figures straight to pixman, with no stage or clips between, as a
// measure for the clip benchmarks.
void frameFloor(benchmark::State& state) {
  const BenchApp app;
  const auto screenPixels = backdrop(), backdropPixels = backdrop(), figurePixels = disc(0xE0A030);
  const auto screen = pixmanImage(screenPixels), background = pixmanImage(backdropPixels),
             figure = pixmanImage(figurePixels);
  for (auto _ : state) {
    // SRC overwrites the screen, so no pass blends onto the figures of the one before.
    pixman_image_composite32(PIXMAN_OP_SRC, background.get(), nullptr, screen.get(), 0, 0, 0, 0, 0, 0, kScreenWidth,
                             kScreenHeight);
    for (int i = 0; i < kFigures; ++i) {
      pixman_image_composite32(PIXMAN_OP_OVER, figure.get(), nullptr, screen.get(), 0, 0, 0, 0, rt::toInt(placeOf(i).x),
                               rt::toInt(placeOf(i).y), kFigureWidth, kFigureHeight);
    }
  }
}

/// The same picture from engine clips, every other one mirrored. The first `playing` show a new frame at every step,
/// and with `moving` they also walk by fractions of a pixel.
void frameOfClips(benchmark::State& state, int playing, bool moving) {
  BenchApp app({kScreenWidth, kScreenHeight});
  const auto root = rt::make<Sprite>();
  rt::stage()->addChild(root);
  root->addChild(rt::make<rt::Picture>(backdrop()));
  FZObj::getInstance()->initAnimationHandler(root);

  // The two discs differ in color, so a step to the other frame really changes pixels.
  const TextureList frames{Texture::fromBitmapData(disc(0xE0A030)), Texture::fromBitmapData(disc(0xD09020))};
  std::vector<rt::Ref<MovieClip>> clips;
  const auto place = [&](int i, double drift) {
    // A mirrored clip reaches to the left of its position, so it is moved right by its width: clip
    // 1 is set at x = 509 and covers 381 to 509.
    clips[i]->setPosition(placeOf(i).x + (i % 2 ? kFigureWidth : 0) + drift, placeOf(i).y + drift);
  };
  for (int i = 0; i < kFigures; ++i) {
    root->addChild(clips.emplace_back(rt::make<MovieClip>(frames.copy(), rt::App::kFramesPerSecond)));
    clips[i]->setScaleX(i % 2 ? -1 : 1);
    place(i, 0);
    // Clips past this count never join the juggler and keep their first frame.
    if (i < playing) {
      FZObj::getInstance()->mJuggler->add(clips[i]);
      clips[i]->play();
    }
  }
  // The first picture is drawn in full before the timing starts, so the loop measures only what
  // later frames cost.
  app.frame();

  double step = 0;
  for (auto _ : state) {
    ++step;
    // The clip's number shifts the phase, so the clips do not all move by the same fraction.
    for (int i = 0; moving && i < playing; ++i) place(i, 1.7 * std::sin(step * 0.4 + i));
    app.frame();
  }
}

BENCHMARK(frameFloor)->Name("Frame/Floor")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frameOfClips, , kFigures, true)->Name("Frame/Busy")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frameOfClips, , 1, false)->Name("Frame/OneClip")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frameOfClips, , 0, false)->Name("Frame/Still")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kesra::bench
