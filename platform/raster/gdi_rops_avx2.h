// The transfers for processors with 32-byte vectors: eight colour or thirty-two monochrome
// pixels a step where the 16-byte loops take half as many, and a monochrome source widened to
// colour in two instructions where the 16-byte loops need six. Chosen at run time (HasAvx2),
// so the library still runs on any x86-64. Included by gdi_rops.h, whose operations it uses;
// internal to platform/gdi_*.cpp.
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

// The vectors a transfer's conversion needs: the destination's background and text colours
// (monochrome to colour) or the source's background colour (colour to monochrome).
struct Keys {
  __m256i bk;
  __m256i text;
};

template <RopCode R, class D>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Apply(__m256i d, __m256i s) {
  if constexpr (R == RopCode::Copy) return s;
  if constexpr (R == RopCode::NotCopy)
    return _mm256_andnot_si256(s, sizeof(D) == 1 ? _mm256_set1_epi8(-1)
                                                 : _mm256_set1_epi32(static_cast<int>(kRgbMask)));
  if constexpr (R == RopCode::And) return _mm256_and_si256(d, s);
  if constexpr (R == RopCode::Paint) return _mm256_or_si256(d, s);
  if constexpr (R == RopCode::Invert) return _mm256_xor_si256(d, s);
}

template <class T>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Load(const T* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

template <class T>
[[gnu::target("avx2"), gnu::always_inline]] inline void Store(T* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// Eight colour pixels from a colour row...
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i ColourAt(const uint32_t* src, size_t i,
                                                                    const Keys&) {
  return Load(src + i);
}

// ...or from a monochrome one: bit 0 of each pixel, spread over its lane, picks the
// background colour (1) or the text colour (0).
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i ColourAt(const uint8_t* src, size_t i,
                                                                    const Keys& keys) {
  const __m256i bits =
      _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + i)));
  const __m256i white = _mm256_srai_epi32(_mm256_slli_epi32(bits, 31), 31);
  return _mm256_blendv_epi8(keys.text, keys.bk, white);
}

// Thirty-two monochrome pixels from a monochrome row...
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i MonoAt(const uint8_t* src, size_t i,
                                                                  const Keys&) {
  return Load(src + i);
}

// ...or from a colour one: all ones where the pixel is the background colour. Packing works
// within each half of the vector, so the four-pixel groups come out of order and are put back.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i MonoAt(const uint32_t* src, size_t i,
                                                                  const Keys& keys) {
  // Written out: a lambda would not have the wider registers.
  const __m256i w0 = _mm256_cmpeq_epi32(Load(src + i), keys.bk);
  const __m256i w1 = _mm256_cmpeq_epi32(Load(src + i + 8), keys.bk);
  const __m256i w2 = _mm256_cmpeq_epi32(Load(src + i + 16), keys.bk);
  const __m256i w3 = _mm256_cmpeq_epi32(Load(src + i + 24), keys.bk);
  const __m256i packed =
      _mm256_packs_epi16(_mm256_packs_epi32(w0, w1), _mm256_packs_epi32(w2, w3));
  return _mm256_permutevar8x32_epi32(packed, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

template <RopCode R, class D, class S>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i BlendAt(const D* dst, const S* src,
                                                                   size_t i, const Keys& keys) {
  if constexpr (sizeof(D) == 1) {
    return Apply<R, D>(Load(dst + i), MonoAt(src, i, keys));
  } else {
    return Apply<R, D>(Load(dst + i), ColourAt(src, i, keys));
  }
}

// One row of n >= one vector of pixels in the steps BlendSteps takes: a short row computes its
// last step, which overlaps the one before, before it stores any; a long row stores as it goes
// and ends with an overlapping step where the operation may be repeated over a pixel, else
// pixel by pixel. Written out again rather than through BlendSteps: the lambdas it takes would
// not have the wider registers.
template <RopCode R, class D, class S, class Convert>
[[gnu::target("avx2"), gnu::always_inline]] inline void BlendRow32(D* __restrict dst,
                                                                   const S* __restrict src,
                                                                   size_t n, const Keys& keys,
                                                                   Convert convert) {
  constexpr size_t kStep = 32 / sizeof(D);
  if (n <= 4 * kStep) {
    const __m256i last = BlendAt<R>(dst, src, n - kStep, keys);
    for (size_t i = 0; i + kStep < n; i += kStep) Store(dst + i, BlendAt<R>(dst, src, i, keys));
    Store(dst + n - kStep, last);
    return;
  }
  size_t i = 0;
  for (; i + kStep <= n; i += kStep) Store(dst + i, BlendAt<R>(dst, src, i, keys));
  if (i == n) return;
  if constexpr (kRepeatable<R>) {
    Store(dst + n - kStep, BlendAt<R>(dst, src, n - kStep, keys));
  } else {
    for (; i < n; ++i) dst[i] = Rop<R>::Apply(dst[i], convert(src[i]), FullOf<D>());
  }
}

}  // namespace avx2

// The pixels of one 32-byte vector of the destination's format: eight colour ones, thirty-two
// monochrome ones.
template <class D>
constexpr size_t kAvx2Step = 32 / sizeof(D);

// h rows of w >= kAvx2Step<D> pixels, each row a stride of its bitmap below the last, from
// either format into either: convert is SameFormat, MonoToColour or ColourToMono.
template <RopCode R, class D, class S, class Convert>
[[gnu::target("avx2"), gnu::noinline]] void BlendRectAvx2(D* __restrict dst, size_t dstStride,
                                                          const S* __restrict src,
                                                          size_t srcStride, int w, int h,
                                                          Convert convert) {
  avx2::Keys keys{_mm256_setzero_si256(), _mm256_setzero_si256()};
  if constexpr (std::is_same_v<Convert, MonoToColour>) {
    keys.bk = _mm256_set1_epi32(static_cast<int>(convert.bk));
    keys.text = _mm256_set1_epi32(static_cast<int>(convert.text));
  } else if constexpr (std::is_same_v<Convert, ColourToMono>) {
    keys.bk = _mm256_set1_epi32(static_cast<int>(convert.bk));
  }
  const size_t n = static_cast<size_t>(w);
  for (int y = 0; y < h; ++y, dst += dstStride, src += srcStride)
    avx2::BlendRow32<R>(dst, src, n, keys, convert);
}

}  // namespace tintrail::gdi::detail

#endif
