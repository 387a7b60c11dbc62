#include "runtime/display/raster/BlendRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "runtime/display/raster/PixelMath.h"

namespace rt::raster {
namespace blend_rows_test {

/// A row of stretches of transparent, opaque and translucent pixels. For a table that makes one run of the whole row,
/// `oneRun` keeps the ends from being transparent, gaps under eight pixels and opaque stretches under sixteen.
std::vector<Pixel> mixedRow(int count, bool oneRun, std::mt19937& random) {
  std::vector<Pixel> row;
  int transparent = 0, opaque = 0;  // How many of each end the row.
  while (static_cast<int>(row.size()) < count) {
    const unsigned kind = random() % 3;
    for (int i = static_cast<int>(random() % 12); i >= 0 && static_cast<int>(row.size()) < count; --i) {
      const Pixel color = kOpaque | (random() & 0xFFFFFF);
      const bool tooLong = oneRun && ((kind == 0 && transparent == 7) || (kind == 1 && opaque == 15));
      const unsigned shown = tooLong ? 2 : kind;
      transparent = shown == 0 ? transparent + 1 : 0;
      opaque = shown == 1 ? opaque + 1 : 0;
      row.push_back(shown == 0 ? 0 : shown == 1 ? color : scaled(color, 1 + random() % 254));
    }
  }
  if (oneRun) {
    row.front() = row.front() ? row.front() : scaled(0xFFFFFFFF, 100);
    row.back() = row.back() ? row.back() : scaled(0xFFFFFFFF, 100);
  }
  return row;
}

/// Every alpha over every channel below, opaque and not: within one of the exact product, never past the alpha, and
/// exact at the ends, where nothing is laid, everything is laid, or the pixel below is opaque.
TEST(BlendRows, OverIsWithinOneOfTheExactRuleAndExactAtItsEnds) {
  const auto channel = [](Pixel pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
  for (unsigned alpha = 0; alpha < 256; ++alpha) {
    const Pixel top = alpha << 24 | alpha << 16 | (alpha / 2) << 8 | alpha / 5;
    for (unsigned level = 0; level < 256; ++level) {
      for (const Pixel below : {kOpaque | level << 16 | (255 - level) << 8 | level / 3, level * 0x01010101u}) {
        const Pixel laid = over(top, below);
        for (int shift = 0; shift < 32; shift += 8) {
          const double exact = channel(top, shift) + channel(below, shift) * (255.0 - alpha) / 255;
          ASSERT_LE(std::abs(channel(laid, shift) - exact), 1) << std::hex << top << " over " << below;
          ASSERT_LE(channel(laid, shift), channel(laid, 24)) << std::hex << top << " over " << below;
        }
        if (alpha == 0) {
          ASSERT_EQ(over(0, below), below);
        }
        if (alpha == 255) {
          ASSERT_EQ(laid, top);
        }
        if (below >> 24 == 255) {
          ASSERT_EQ(laid >> 24, 255u) << std::hex << top << " over " << below;
        }
      }
    }
  }
}

TEST(BlendRows, RowsOfEveryLengthEqualThePixelByPixelRule) {
  std::mt19937 random(7);
  constexpr int kMargin = 3;
  for (const bool withTable : {false, true}) {
    for (const bool mirrored : {false, true}) {
      for (const unsigned level : {255u, 153u}) {
        for (int count = 1; count <= 40; ++count) {
          for (const int cut : {0, 1}) {
            if (2 * cut >= count) continue;
            std::vector<Pixel> pixels = mixedRow(count, withTable, random);
            // The row lies in the middle one of three, which must stay as they are around it.
            const int width = count + 2 * kMargin;
            const Surface source{pixels.data(), count, {kMargin, 1, kMargin + count, 2}};
            const RowRuns table({pixels.data(), count, {0, 0, count, 1}});
            if (withTable) {
              ASSERT_EQ(table.row(0).size(), 1u) << "the row is one run";
            }
            std::vector<Pixel> screen(3 * width);
            for (Pixel& pixel : screen) pixel = random() % 4 ? kOpaque | (random() & 0xFFFFFF) : scaled(random(), 99);
            std::vector<Pixel> expected = screen;
            for (int x = cut; x < count - cut; ++x) {
              const Pixel top = pixels[mirrored ? count - 1 - x : x];
              Pixel& below = expected[width + kMargin + x];
              if (top != 0) below = over(level == 255 ? top : scaled(top, level), below);
            }

            const Surface target{screen.data(), width, {0, 0, width, 3}};
            const RunsView runs = withTable ? RunsView{&table, -kMargin, -1} : RunsView{};
            blendRows(target.clipped({kMargin + cut, 0, kMargin + count - cut, 3}), source, level, mirrored, runs);
            ASSERT_EQ(screen, expected) << count << " pixels, cut by " << cut << (mirrored ? ", mirrored" : "")
                                        << ", level " << level << (withTable ? ", with a table" : "");
          }
        }
      }
    }
  }
}

}  // namespace blend_rows_test
}  // namespace rt::raster
