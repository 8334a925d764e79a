// The transfers into colour bitmaps for processors with 32-byte vectors: eight pixels a step
// where the 16-byte loops take four, and a monochrome source widened to colour in two
// instructions where the 16-byte loops need six. Chosen at run time (HasAvx2), so the library
// still runs on any x86-64. Included by gdi_rops.h, whose operations it uses; internal to
// platform/gdi_*.cpp.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__)
#define TINTRAIL_RASTER_AVX2 1

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

namespace tintrail::gdi::detail {

// Whether the 32-byte loops run: where the processor has them, unless the environment sets
// TINTRAIL_RASTER_NO_AVX2, with which the tests hold the 16-byte loops as well. Settled while
// the program starts; a drawing made before that takes the 16-byte loops.
inline const bool theAvx2 = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && std::getenv("TINTRAIL_RASTER_NO_AVX2") == nullptr;
}();

inline bool HasAvx2() { return theAvx2; }

namespace avx2 {

template <RopCode R>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Apply(__m256i d, __m256i s) {
  if constexpr (R == RopCode::Copy) return s;
  if constexpr (R == RopCode::NotCopy)
    return _mm256_andnot_si256(s, _mm256_set1_epi32(static_cast<int>(kRgbMask)));
  if constexpr (R == RopCode::And) return _mm256_and_si256(d, s);
  if constexpr (R == RopCode::Paint) return _mm256_or_si256(d, s);
  if constexpr (R == RopCode::Invert) return _mm256_xor_si256(d, s);
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Load(const uint32_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

[[gnu::target("avx2"), gnu::always_inline]] inline void Store(uint32_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// Eight source pixels in colour, from a colour row...
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i SourceAt(const uint32_t* src, size_t i,
                                                                    __m256i, __m256i) {
  return Load(src + i);
}

// ...or from a monochrome one: bit 0 of each pixel, spread over its lane, picks the
// background colour (1) or the text colour (0).
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i SourceAt(const uint8_t* src, size_t i,
                                                                    __m256i bk, __m256i text) {
  const __m256i bits =
      _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + i)));
  const __m256i white = _mm256_srai_epi32(_mm256_slli_epi32(bits, 31), 31);
  return _mm256_blendv_epi8(text, bk, white);
}

template <RopCode R, class S>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i BlendAt(const uint32_t* dst,
                                                                   const S* src, size_t i,
                                                                   __m256i bk, __m256i text) {
  return Apply<R>(Load(dst + i), SourceAt(src, i, bk, text));
}

// One row of n >= 8 pixels in the steps BlendSteps takes: a short row computes its last step,
// which overlaps the one before, before it stores any; a long row stores as it goes and ends
// with an overlapping step where the operation may be repeated over a pixel, else pixel by
// pixel.
template <RopCode R, class S, class Convert>
[[gnu::target("avx2"), gnu::always_inline]] inline void BlendRow8(uint32_t* __restrict dst,
                                                                  const S* __restrict src,
                                                                  size_t n, __m256i bk,
                                                                  __m256i text, Convert convert) {
  constexpr size_t kStep = 8;
  if (n <= 4 * kStep) {
    const __m256i last = BlendAt<R>(dst, src, n - kStep, bk, text);
    for (size_t i = 0; i + kStep < n; i += kStep) Store(dst + i, BlendAt<R>(dst, src, i, bk, text));
    Store(dst + n - kStep, last);
    return;
  }
  size_t i = 0;
  for (; i + kStep <= n; i += kStep) Store(dst + i, BlendAt<R>(dst, src, i, bk, text));
  if (i == n) return;
  if constexpr (kRepeatable<R>) {
    Store(dst + n - kStep, BlendAt<R>(dst, src, n - kStep, bk, text));
  } else {
    for (; i < n; ++i) dst[i] = Rop<R>::Apply(dst[i], convert(src[i]), kRgbMask);
  }
}

}  // namespace avx2

// h rows of w >= 8 pixels into a colour bitmap, from a colour source (convert is SameFormat) or
// a monochrome one (MonoToColour); each row a stride of its bitmap below the last.
template <RopCode R, class S, class Convert>
[[gnu::target("avx2"), gnu::noinline]] void BlendRectAvx2(uint32_t* __restrict dst,
                                                          size_t dstStride,
                                                          const S* __restrict src,
                                                          size_t srcStride, int w, int h,
                                                          Convert convert) {
  __m256i bk = _mm256_setzero_si256(), text = _mm256_setzero_si256();
  if constexpr (std::is_same_v<Convert, MonoToColour>) {
    bk = _mm256_set1_epi32(static_cast<int>(convert.bk));
    text = _mm256_set1_epi32(static_cast<int>(convert.text));
  }
  const size_t n = static_cast<size_t>(w);
  for (int y = 0; y < h; ++y, dst += dstStride, src += srcStride)
    avx2::BlendRow8<R>(dst, src, n, bk, text, convert);
}

}  // namespace tintrail::gdi::detail

#endif
