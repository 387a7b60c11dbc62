#include "runtime/display/raster/BlendRows.h"

#include <algorithm>

#include "runtime/display/raster/PixelMath.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace rt::raster {
namespace {

/// A mirrored row is read backwards from `in`.
template <bool kMirrored>
void blendRow(Pixel* out, const Pixel* in, int count, unsigned level) {
  for (int x = 0; x < count; ++x) {
    if (const Pixel pixel = in[kMirrored ? -x : x]; pixel != 0) {
      out[x] = over(level == 255 ? pixel : scaled(pixel, level), out[x]);
    }
  }
}

#if defined(__x86_64__)

/// Eight pixels at once, rounded exactly as scaled() does. Each 16-bit lane of `levels` is a level.
[[gnu::target("avx2")]] inline __m256i scaledEight(__m256i pixels, __m256i levels) {
  const __m256i half = _mm256_set1_epi16(0x80);
  const __m256i by255 = _mm256_set1_epi16(0x101);
  const __m256i even = _mm256_mullo_epi16(_mm256_and_si256(pixels, _mm256_set1_epi16(0xFF)), levels);
  const __m256i odd = _mm256_mullo_epi16(_mm256_srli_epi16(pixels, 8), levels);
  return _mm256_or_si256(_mm256_mulhi_epu16(_mm256_add_epi16(even, half), by255),
                         _mm256_slli_epi16(_mm256_mulhi_epu16(_mm256_add_epi16(odd, half), by255), 8));
}

/// Lays eight pixels of `top` over `below`.
[[gnu::target("avx2")]] inline __m256i overEight(__m256i top, __m256i below, __m256i levels, unsigned level) {
  const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(kOpaque));
  // What is left of the pixel below, 255 - alpha, in both 16-bit halves of each pixel.
  const __m256i restOfAlpha = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1,  //
                                               3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
  if (level != 255) {
    top = scaledEight(top, levels);
  }
  if (_mm256_testc_si256(top, alphaBits)) {
    return top;
  }
  const __m256i rests = _mm256_shuffle_epi8(_mm256_xor_si256(top, _mm256_set1_epi32(-1)), restOfAlpha);
  return _mm256_adds_epu8(top, scaledEight(below, rests));
}

/// A mirrored row is read backwards from `in`.
template <bool kMirrored>
[[gnu::target("avx2")]] void blendRowWide(Pixel* out, const Pixel* in, int count, unsigned level) {
  const __m256i levels = _mm256_set1_epi16(static_cast<short>(level));
  const __m256i backwards = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    __m256i top = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + (kMirrored ? -x - 7 : x)));
    if (_mm256_testz_si256(top, top)) {
      continue;
    }
    if constexpr (kMirrored) {
      top = _mm256_permutevar8x32_epi32(top, backwards);
    }
    auto* place = reinterpret_cast<__m256i*>(out + x);
    _mm256_storeu_si256(place, overEight(top, _mm256_loadu_si256(place), levels, level));
  }
  if (x == count) {
    return;
  }
  // The last few pixels, through masks: lanes that are masked out are neither read nor written.
  const int left = count - x;
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i first = _mm256_cmpgt_epi32(_mm256_set1_epi32(left), lanes);
  auto* place = reinterpret_cast<int*>(out + x);
  __m256i top;
  if constexpr (kMirrored) {
    // Backwards from in[-x], the pixels sit in the last lanes of the eight that end there.
    const __m256i last = _mm256_cmpgt_epi32(lanes, _mm256_set1_epi32(7 - left));
    top = _mm256_permutevar8x32_epi32(_mm256_maskload_epi32(reinterpret_cast<const int*>(in) - x - 7, last), backwards);
  } else {
    top = _mm256_maskload_epi32(reinterpret_cast<const int*>(in + x), first);
  }
  _mm256_maskstore_epi32(place, first, overEight(top, _mm256_maskload_epi32(place, first), levels, level));
}

#endif

auto fastestRowLoop(bool mirrored) {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx2")) {
    return mirrored ? &blendRowWide<true> : &blendRowWide<false>;
  }
#endif
  return mirrored ? &blendRow<true> : &blendRow<false>;
}

}  // namespace

void blendRows(const Surface& target, const Surface& source, unsigned level, bool mirrored, const RunsView& runs) {
  const PixelBox box = target.box.intersected(source.box);
  if (box.empty()) return;
  // Column `column` of the source is shown at column `mirror - column` of the target.
  const int mirror = source.box.left + source.box.right - 1;
  const int firstColumn = mirrored ? mirror - box.left : box.left;
  static const auto forwards = fastestRowLoop(false), backwards = fastestRowLoop(true);
  const auto rowLoop = mirrored ? backwards : forwards;
  if (runs.table == nullptr) {
    for (int y = box.top; y < box.bottom; ++y) {
      rowLoop(target.at(box.left, y), source.at(firstColumn, y), box.width(), level);
    }
    return;
  }
  // The table's columns that the box shows.
  const int from = (mirrored ? mirror - (box.right - 1) : box.left) + runs.dx;
  const int to = (mirrored ? mirror - box.left : box.right - 1) + runs.dx + 1;
  for (int y = box.top; y < box.bottom; ++y) {
    for (const Run& run : runs.table->row(y + runs.dy)) {
      const int left = std::max(run.left, from) - runs.dx, right = std::min(run.right, to) - runs.dx;
      if (left >= right) continue;
      const Pixel* in = source.at(mirrored ? right - 1 : left, y);
      Pixel* out = target.at(mirrored ? mirror - (right - 1) : left, y);
      if (run.opaque && level == 255) {
        if (mirrored) {
          std::reverse_copy(in - (right - 1 - left), in + 1, out);
        } else {
          std::copy_n(in, right - left, out);
        }
      } else {
        rowLoop(out, in, right - left, level);
      }
    }
  }
}

}  // namespace rt::raster
