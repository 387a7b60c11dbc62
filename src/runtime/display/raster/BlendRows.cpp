#include "runtime/display/raster/BlendRows.h"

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

template <bool kMirrored>
[[gnu::target("avx2")]] void blendRowWide(Pixel* out, const Pixel* in, int count, unsigned level) {
  const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(kOpaque));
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
    if (level != 255) {
      top = scaledEight(top, levels);
    }
    auto* place = reinterpret_cast<__m256i*>(out + x);
    if (!_mm256_testc_si256(top, alphaBits)) {
      const __m256i rest = _mm256_srli_epi32(_mm256_andnot_si256(top, alphaBits), 24);
      const __m256i rests = _mm256_or_si256(rest, _mm256_slli_epi32(rest, 16));
      top = _mm256_adds_epu8(top, scaledEight(_mm256_loadu_si256(place), rests));
    }
    _mm256_storeu_si256(place, top);
  }
  if (x < count) {
    blendRow<kMirrored>(out + x, in + (kMirrored ? -x : x), count - x, level);
  }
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

void blendRows(const Surface& target, const Surface& source, unsigned level, bool mirrored) {
  const PixelBox box = target.box.intersected(source.box);
  const int firstColumn = mirrored ? source.box.right - 1 - (box.left - source.box.left) : box.left;
  const auto rowLoop = fastestRowLoop(mirrored);
  for (int y = box.top; y < box.bottom; ++y) {
    rowLoop(target.at(box.left, y), source.at(firstColumn, y), box.width(), level);
  }
}

}  // namespace rt::raster
