#include "runtime/display/raster/BlendRows.h"

#include <algorithm>
#include <cstddef>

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

/// Lays a row one pixel at a time.
struct PlainRow {
  unsigned level;
  bool mirrored;

  void operator()(Pixel* out, const Pixel* in, int count) const {
    mirrored ? blendRow<true>(out, in, count, level) : blendRow<false>(out, in, count, level);
  }
};

/// How many rows ahead the target's pixels are asked for. A picture's row is short and the next one far away in a
/// screen, so that the processor's own prefetching does not guess it in time.
constexpr int kRowsAhead = 4;

/// Asks for the first, middle and last cache lines of `count` pixels from `pixels`; the processor follows on from
/// there.
inline void prefetchPixels(const Pixel* pixels, int count) {
  __builtin_prefetch(pixels);
  __builtin_prefetch(pixels + count / 2);
  __builtin_prefetch(pixels + count - 1);
}

/// Visits the rows of `source` that `target` shows, or with a table of runs only the runs, and lays each with `blend`
/// (or copies it, where the table says it is opaque and the level is full).
template <typename Blend>
[[gnu::always_inline]] inline void layRows(const Surface& target, const Surface& source, const PixelBox& box,
                                           unsigned level, bool mirrored, const RunsView& runs, const Blend& blend) {
  // Column `column` of the source is shown at column `mirror - column` of the target.
  const int mirror = source.box.left + source.box.right - 1;
  if (runs.table == nullptr) {
    const int firstColumn = mirrored ? mirror - box.left : box.left;
    for (int y = box.top; y < box.bottom; ++y) {
      if (y + kRowsAhead < box.bottom) prefetchPixels(target.at(box.left, y + kRowsAhead), box.width());
      blend(target.at(box.left, y), source.at(firstColumn, y), box.width());
    }
    return;
  }
  // The table's columns that the box shows, and where each row starts: kept in locals, which the pixels written
  // cannot change, so that they are not read again after every store.
  const int from = (mirrored ? mirror - (box.right - 1) : box.left) + runs.dx;
  const int to = (mirrored ? mirror - box.left : box.right - 1) + runs.dx + 1;
  const int targetStride = target.stride, sourceStride = source.stride;
  const Run* const tableRuns = runs.table->runs();
  // Row y's runs start at rowStarts[y - box.top] and end where the next row's start.
  const std::uint32_t* rowStarts = runs.table->rowStarts() + (box.top + runs.dy);
  const bool copiesOpaque = level == 255;
  // Where column x of the table is in a row of the source, and in a row of the target (`mirror` - x when mirrored),
  // as offsets from the rows' starts.
  Pixel* const targetPixels = target.pixels;
  const Pixel* const sourcePixels = source.pixels;
  const std::ptrdiff_t toSource = -runs.dx - source.box.left;
  const std::ptrdiff_t toTarget = mirrored ? mirror + runs.dx - target.box.left : -runs.dx - target.box.left;
  std::ptrdiff_t targetRow = std::ptrdiff_t{box.top - target.box.top} * targetStride;
  std::ptrdiff_t sourceRow = std::ptrdiff_t{box.top - source.box.top} * sourceStride;
  for (int y = box.top; y < box.bottom; ++y, ++rowStarts, targetRow += targetStride, sourceRow += sourceStride) {
    const bool prefetch = y + kRowsAhead < box.bottom;
    const Run* const rowEnd = tableRuns + rowStarts[1];
    for (const Run* next = tableRuns + rowStarts[0]; next != rowEnd; ++next) {
      const Run run = *next;
      const int left = std::max(run.left, from), right = std::min(run.right, to), count = right - left;
      if (count <= 0) continue;
      Pixel* const place = targetPixels + targetRow + (mirrored ? toTarget - (right - 1) : toTarget + left);
      const Pixel* const pixels = sourcePixels + sourceRow + toSource + (mirrored ? right - 1 : left);
      if (run.opaque && copiesOpaque) {
        if (mirrored) {
          std::reverse_copy(pixels - (count - 1), pixels + 1, place);
        } else {
          std::copy_n(pixels, count, place);
        }
      } else {
        if (prefetch) prefetchPixels(place + kRowsAhead * targetStride, count);
        blend(place, pixels, count);
      }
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

/// Lays eight pixels of `top` over `below`, as over() does.
[[gnu::target("avx2")]] inline __m256i overEight(__m256i top, __m256i below) {
  // 256 - alpha, in both 16-bit halves of each pixel.
  const __m256i alphas = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1,  //
                                          3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
  const __m256i rests = _mm256_sub_epi16(_mm256_set1_epi16(256), _mm256_shuffle_epi8(top, alphas));
  // Each channel below times the rest over 256: blue and red moved up a byte, so that the high half of the product
  // is the result; green and alpha multiplied where they are, keeping the high byte. Two products for eight pixels.
  const __m256i even = _mm256_mulhi_epu16(_mm256_slli_epi16(below, 8), rests);
  const __m256i odd = _mm256_and_si256(_mm256_mullo_epi16(_mm256_srli_epi16(below, 8), rests), _mm256_set1_epi16(-256));
  return _mm256_add_epi8(top, _mm256_or_si256(even, odd));
}

/// Eight pixels of a row from `in`, backwards from there when mirrored.
template <bool kMirrored>
[[gnu::target("avx2")]] inline __m256i loadEight(const Pixel* in, int x) {
  if constexpr (kMirrored) {
    // The two halves are loaded the other way round, and each is reversed in place.
    const auto* halves = reinterpret_cast<const __m128i*>(in - x - 7);
    const __m256i swapped =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(halves + 1)), _mm_loadu_si128(halves), 1);
    return _mm256_shuffle_epi32(swapped, 0x1B);
  } else {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
  }
}

/// Lays a row eight pixels at a time. `kTested` skips groups that are wholly transparent and copies those that are
/// wholly opaque, which pays where a row has many; in runs from a table both are rare.
template <bool kMirrored, bool kFaded, bool kTested>
struct WideRow {
  __m256i levels;

  [[gnu::target("avx2")]] inline __m256i laid(const Pixel* in, int x, const Pixel* out) const {
    __m256i top = loadEight<kMirrored>(in, x);
    if constexpr (kFaded) top = scaledEight(top, levels);
    return overEight(top, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + x)));
  }

  [[gnu::target("avx2")]] inline void operator()(Pixel* out, const Pixel* in, int count) const {
    if (count < 8) {
      lastFew(out, in, count);
      return;
    }
    // Each pixel's result depends only on its own two pixels, so the last eight are laid before the others are
    // written and stored after them, over the few that the loop has already laid alike.
    const int last = count - 8;
    const __m256i lastEight = laid(in, last, out);
    int x = 0;
    if constexpr (!kTested) {
      // Two groups a turn: the loop's own counting and jumping is a quarter of a plain group's instructions.
      for (; x + 8 < last; x += 16) {
        const __m256i first = laid(in, x, out), second = laid(in, x + 8, out);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), first);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x + 8), second);
      }
    }
    for (; x < last; x += 8) {
      if constexpr (kTested) {
        const __m256i top = loadEight<kMirrored>(in, x);
        if (_mm256_testz_si256(top, top)) continue;
        if (!kFaded && _mm256_testc_si256(top, _mm256_set1_epi32(static_cast<int>(kOpaque)))) {
          _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), top);
          continue;
        }
      }
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), laid(in, x, out));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + last), lastEight);
  }

  /// Fewer than eight pixels: lanes that are masked out are not read, and only the pixels of the row are written.
  [[gnu::target("avx2")]] inline void lastFew(Pixel* out, const Pixel* in, int count) const {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i first = _mm256_cmpgt_epi32(_mm256_set1_epi32(count), lanes);
    __m256i top;
    if constexpr (kMirrored) {
      // Backwards from in[0], the pixels sit in the last lanes of the eight that end there.
      const __m256i lastLanes = _mm256_cmpgt_epi32(lanes, _mm256_set1_epi32(7 - count));
      top = _mm256_permutevar8x32_epi32(_mm256_maskload_epi32(reinterpret_cast<const int*>(in) - 7, lastLanes),
                                        _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    } else {
      top = _mm256_maskload_epi32(reinterpret_cast<const int*>(in), first);
    }
    if constexpr (kFaded) top = scaledEight(top, levels);
    const __m256i result = overEight(top, _mm256_maskload_epi32(reinterpret_cast<const int*>(out), first));
    __m128i part = _mm256_castsi256_si128(result);
    if (count & 4) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), part);
      part = _mm256_extracti128_si256(result, 1);
      out += 4;
    }
    if (count & 2) {
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out), part);
      part = _mm_srli_si128(part, 8);
      out += 2;
    }
    if (count & 1) *out = static_cast<Pixel>(_mm_cvtsi128_si32(part));
  }
};

template <bool kMirrored, bool kFaded>
[[gnu::target("avx2")]] void blendRowsWide(const Surface& target, const Surface& source, const PixelBox& box,
                                           unsigned level, const RunsView& runs) {
  const __m256i levels = _mm256_set1_epi16(static_cast<short>(level));
  if (runs.table == nullptr) {
    layRows(target, source, box, level, kMirrored, runs, WideRow<kMirrored, kFaded, true>{levels});
  } else {
    layRows(target, source, box, level, kMirrored, runs, WideRow<kMirrored, kFaded, false>{levels});
  }
}

using RowsLoop = void (*)(const Surface&, const Surface&, const PixelBox&, unsigned, const RunsView&);

/// The wide loops for each way of laying, mirrored and faded, or none where the processor lacks them.
struct WideLoops {
  RowsLoop loops[2][2] = {};

  WideLoops() {
    if (__builtin_cpu_supports("avx2")) {
      loops[0][0] = &blendRowsWide<false, false>;
      loops[0][1] = &blendRowsWide<false, true>;
      loops[1][0] = &blendRowsWide<true, false>;
      loops[1][1] = &blendRowsWide<true, true>;
    }
  }
};

#endif

}  // namespace

void blendRows(const Surface& target, const Surface& source, unsigned level, bool mirrored, const RunsView& runs) {
  const PixelBox box = target.box.intersected(source.box);
  if (box.empty()) return;
#if defined(__x86_64__)
  static const WideLoops wide;
  if (const RowsLoop loop = wide.loops[mirrored][level != 255]) {
    loop(target, source, box, level, runs);
    return;
  }
#endif
  layRows(target, source, box, level, mirrored, runs, PlainRow{level, mirrored});
}

}  // namespace rt::raster
