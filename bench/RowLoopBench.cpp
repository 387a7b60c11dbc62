// One figure of the busy frame laid on a small screen that stays in the cache: the row loops alone.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchApp.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"
#include "runtime/display/raster/BlendRows.h"
#include "runtime/display/raster/RowRuns.h"

namespace kesra::bench {
namespace {

/// The busy frame's figure: a disc at an opacity of 0.9 in 128 x 160 pixels.
rt::Ref<rt::Bitmap> blendBenchFigure() {
  const auto shape = rt::make<rt::Shape>();
  shape->graphics().beginFill(0xE0A030, 0.9);
  shape->graphics().drawCircle(64, 80, 60);
  shape->graphics().endFill();
  const auto pixels = rt::make<rt::Bitmap>(128, 160);
  pixels->draw(shape);
  return pixels;
}

void blendFigure(benchmark::State& state, bool mirrored, unsigned level) {
  const BenchApp app;
  const auto figure = blendBenchFigure();
  figure->rowRuns();  // The table is made when it is asked for a second time.
  constexpr int kSide = 256, kLeft = 37, kTop = 41;
  std::vector<rt::raster::Pixel> screen(kSide * kSide, 0xFF204060);
  const rt::raster::Surface target{screen.data(), kSide, {0, 0, kSide, kSide}};
  // Only read, as when a frame is painted.
  auto* pixels = const_cast<rt::raster::Pixel*>(figure->pixels().data());
  const rt::raster::Surface source{
      pixels, figure->width(), {kLeft, kTop, kLeft + figure->width(), kTop + figure->height()}};
  const rt::raster::RunsView runs = rt::raster::RunsView{figure->rowRuns()}.moved(kLeft, kTop);
  if (runs.table == nullptr) state.SkipWithError("the figure has no table of runs");
  for (auto _ : state) {
    rt::raster::blendRows(target, source, level, mirrored, runs);
    benchmark::ClobberMemory();
  }
}

BENCHMARK_CAPTURE(blendFigure, , false, 255)->Name("Blend/Figure")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(blendFigure, , true, 255)->Name("Blend/Mirrored")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(blendFigure, , false, 153)->Name("Blend/Faded")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kesra::bench
