// The raster operations of the transfers, and the source conversions between formats, as
// types: each loop is instantiated per operation and conversion, so the inner loops carry no
// call and no branch on the operation. Internal to platform/gdi_*.cpp.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/raster/gdi_objects.h"

namespace tintrail::gdi::detail {

enum class RopCode { Copy, NotCopy, And, Paint, Invert };

// The five operations; full is the pixel format's all-ones value.
template <RopCode R>
struct Rop;
template <>
struct Rop<RopCode::Copy> {
  template <class T>
  static T Apply(T, T s, T) { return s; }
};
template <>
struct Rop<RopCode::NotCopy> {
  template <class T>
  static T Apply(T, T s, T full) { return static_cast<T>(~s & full); }
};
template <>
struct Rop<RopCode::And> {
  template <class T>
  static T Apply(T d, T s, T) { return static_cast<T>(d & s); }
};
template <>
struct Rop<RopCode::Paint> {
  template <class T>
  static T Apply(T d, T s, T) { return static_cast<T>(d | s); }
};
template <>
struct Rop<RopCode::Invert> {
  template <class T>
  static T Apply(T d, T s, T) { return static_cast<T>(d ^ s); }
};

// Source pixel to destination pixel.
struct SameFormat {
  template <class T>
  T operator()(T s) const { return s; }
};
// Monochrome to colour: white (1) takes the destination's background colour, black (0) its
// text colour.
struct MonoToColour {
  uint32_t bk;
  uint32_t text;
  uint32_t operator()(uint8_t s) const {
    const uint32_t white = 0u - static_cast<uint32_t>(s & 1u);
    return (bk & white) | (text & ~white);
  }
};
// Colour to monochrome: white (1) exactly where the pixel is the source's background colour.
struct ColourToMono {
  uint32_t bk;
  uint8_t operator()(uint32_t s) const { return s == bk ? kMonoWhite : kMonoBlack; }
};

template <class T>
constexpr T FullOf() {
  if constexpr (sizeof(T) == 1) {
    return kMonoWhite;
  } else {
    return kRgbMask;
  }
}

// Whether applying the operation twice to a pixel, with the same source pixel, gives what
// applying it once gives: every operation but the exclusive or.
template <RopCode R>
constexpr bool kRepeatable = R != RopCode::Invert;

}  // namespace tintrail::gdi::detail

#include "platform/raster/gdi_rops_avx2.h"

namespace tintrail::gdi::detail {

// Sixteen bytes of pixels of one format, as one vector of the compiler's.
template <class T>
struct Vector16;
template <>
struct Vector16<uint8_t> {
  typedef uint8_t Type __attribute__((vector_size(16)));
};
template <>
struct Vector16<uint32_t> {
  typedef uint32_t Type __attribute__((vector_size(16)));
};

// The result of one vector of pixels, stored apart from its computation (see BlendSpan).
template <RopCode R, class T>
[[gnu::always_inline]] inline typename Vector16<T>::Type BlendVector(const T* dst, const T* src) {
  using V = typename Vector16<T>::Type;
  V d, s;
  std::memcpy(&d, dst, sizeof d);
  std::memcpy(&s, src, sizeof s);
  return Rop<R>::Apply(d, s, V{} + FullOf<T>());
}

template <class T, class V>
[[gnu::always_inline]] inline void StoreVector(T* dst, const V& v) {
  std::memcpy(dst, &v, sizeof v);
}

#if defined(__SSE2__)
// Sixteen pixels converted between the formats at once. Monochrome pixels are 0x00 or 0xFF, so
// the masks of the conversions are the pixels themselves, widened or narrowed.
template <RopCode R>
inline __m128i ApplyVector(__m128i d, __m128i s, __m128i full) {
  if constexpr (R == RopCode::Copy) return s;
  if constexpr (R == RopCode::NotCopy) return _mm_andnot_si128(s, full);
  if constexpr (R == RopCode::And) return _mm_and_si128(d, s);
  if constexpr (R == RopCode::Paint) return _mm_or_si128(d, s);
  if constexpr (R == RopCode::Invert) return _mm_xor_si128(d, s);
}

// The sixteen destination pixels of one converted block, as the vectors they are stored from.
template <class D>
struct Block16 {
  static constexpr int kVectors = static_cast<int>(sizeof(D));
  __m128i v[kVectors];
};

template <class D>
[[gnu::always_inline]] inline void StoreBlock(D* dst, const Block16<D>& block) {
  __m128i* out = reinterpret_cast<__m128i*>(dst);
  for (int i = 0; i < Block16<D>::kVectors; ++i) _mm_storeu_si128(out + i, block.v[i]);
}

template <RopCode R>
[[gnu::always_inline]] inline Block16<uint8_t> BlendConverted(const uint8_t* dst,
                                                              const uint32_t* src,
                                                              ColourToMono convert) {
  const __m128i key = _mm_set1_epi32(static_cast<int>(convert.bk));
  const auto white = [&](int i) {
    return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src) + i), key);
  };
  // All ones where the pixel is the key; packing with saturation keeps all ones and zero.
  const __m128i s = _mm_packs_epi16(_mm_packs_epi32(white(0), white(1)),
                                    _mm_packs_epi32(white(2), white(3)));
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
  return Block16<uint8_t>{{ApplyVector<R>(d, s, _mm_set1_epi8(-1))}};
}

template <RopCode R>
[[gnu::always_inline]] inline Block16<uint32_t> BlendConverted(const uint32_t* dst,
                                                               const uint8_t* src,
                                                               MonoToColour convert) {
  const __m128i one = _mm_set1_epi8(1);
  const __m128i bits = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  // All ones for a white pixel, as 0 - (bit 1 of the pixel) gives it.
  const __m128i white8 = _mm_cmpeq_epi8(_mm_and_si128(bits, one), one);
  const __m128i white16[2] = {_mm_unpacklo_epi8(white8, white8), _mm_unpackhi_epi8(white8, white8)};
  const __m128i bk = _mm_set1_epi32(static_cast<int>(convert.bk));
  const __m128i text = _mm_set1_epi32(static_cast<int>(convert.text));
  const __m128i full = _mm_set1_epi32(static_cast<int>(kRgbMask));
  const __m128i* in = reinterpret_cast<const __m128i*>(dst);
  Block16<uint32_t> block;
  for (int i = 0; i < 4; ++i) {
    const __m128i w = i % 2 == 0 ? _mm_unpacklo_epi16(white16[i / 2], white16[i / 2])
                                 : _mm_unpackhi_epi16(white16[i / 2], white16[i / 2]);
    const __m128i s = _mm_or_si128(_mm_and_si128(w, bk), _mm_andnot_si128(w, text));
    block.v[i] = ApplyVector<R>(_mm_loadu_si128(in + i), s, full);
  }
  return block;
}
#endif

// Blends pixels [0, n) of a span, n >= step, in whole steps of `step` pixels: blend(i) computes
// the step at i, store(i, result) writes it. The last step ends at the span's end and overlaps
// the one before. A short span computes its last step before storing any, so that it works from
// the pixels as they were and its loads do not wait on the store before it, which a load
// overlapping a store in flight would; the pick's rows are such spans. A long span stores as it
// goes, where holding the last step through the loop costs more than that one wait, and leaves
// the pixels after its whole steps to the caller when the operation may not be repeated over a
// pixel. Returns how many pixels are done.
template <bool Repeatable, class Blend, class Store>
[[gnu::always_inline]] inline size_t BlendSteps(size_t n, size_t step, Blend blend, Store store) {
  constexpr size_t kShortSteps = 4;
  if (n <= kShortSteps * step) {
    const auto last = blend(n - step);
    for (size_t i = 0; i + step < n; i += step) store(i, blend(i));
    store(n - step, last);
    return n;
  }
  size_t i = 0;
  for (; i + step <= n; i += step) store(i, blend(i));
  if (i == n || !Repeatable) return i;
  store(n - step, blend(n - step));
  return n;
}

// Rows of up to this many bytes are copied in place, not by the C library, whose call and
// dispatch cost more than such a row's bytes.
constexpr size_t kShortCopyBytes = 64;

// A copy of up to kShortCopyBytes bytes between rows that do not overlap, in moves of the widest
// size that fits: the first ones from the start, as many again ending at the end over them. All
// are loaded before any is stored, so no load waits on a store it overlaps.
[[gnu::always_inline]] inline void CopyShort(uint8_t* __restrict dst,
                                             const uint8_t* __restrict src, size_t bytes) {
  const auto moves = [&]<class W, int N>() {
    W from[2 * N];
    for (int i = 0; i < N; ++i) {
      std::memcpy(&from[i], src + i * sizeof(W), sizeof(W));
      std::memcpy(&from[N + i], src + bytes - (N - i) * sizeof(W), sizeof(W));
    }
    for (int i = 0; i < N; ++i) {
      std::memcpy(dst + i * sizeof(W), &from[i], sizeof(W));
      std::memcpy(dst + bytes - (N - i) * sizeof(W), &from[N + i], sizeof(W));
    }
  };
  using V = Vector16<uint8_t>::Type;
  if (bytes >= 2 * sizeof(V)) {
    moves.template operator()<V, 2>();
  } else if (bytes >= sizeof(V)) {
    moves.template operator()<V, 1>();
  } else if (bytes >= 8) {
    moves.template operator()<uint64_t, 1>();
  } else if (bytes >= 4) {
    moves.template operator()<uint32_t, 1>();
  } else if (bytes >= 2) {
    moves.template operator()<uint16_t, 1>();
  } else if (bytes == 1) {
    dst[0] = src[0];
  }
}

// dst[i] = rop(dst[i], convert(src[i])) over one row. The two rows never overlap (a transfer
// within one bitmap reads a copy), which lets the compiler use vector instructions throughout.
// A plain copy of a short row is CopyShort, of a longer one the C library's, which is faster
// than any loop the compiler makes of it. The other operations go in whole vectors (sixteen
// pixels when they convert between the formats, see BlendSteps), so a short span (the pick's
// rows are a few pixels) has no loop of single pixels at its end.
template <RopCode R, class D, class S, class Convert>
[[gnu::always_inline]] inline void BlendSpan(D* __restrict dst, const S* __restrict src, size_t n,
                                              Convert convert) {
  constexpr bool sameFormat = std::is_same_v<D, S> && std::is_same_v<Convert, SameFormat>;
  constexpr size_t lanes = 16 / sizeof(D);
  size_t done = 0;
  if constexpr (R == RopCode::Copy && sameFormat) {
    if (n * sizeof(D) <= kShortCopyBytes) {
      CopyShort(reinterpret_cast<uint8_t*>(dst), reinterpret_cast<const uint8_t*>(src),
                n * sizeof(D));
    } else {
      std::memcpy(dst, src, n * sizeof(D));
    }
    return;
  } else if constexpr (sameFormat) {
    if (n >= lanes)
      done = BlendSteps<kRepeatable<R>>(
          n, lanes, [&](size_t i) { return BlendVector<R>(dst + i, src + i); },
          [&](size_t i, const auto& v) { StoreVector(dst + i, v); });
  }
#if defined(__SSE2__)
  if constexpr (!sameFormat) {
    constexpr size_t block = 16;
    if (n >= block)
      done = BlendSteps<kRepeatable<R>>(
          n, block, [&](size_t i) { return BlendConverted<R>(dst + i, src + i, convert); },
          [&](size_t i, const auto& b) { StoreBlock(dst + i, b); });
  }
#endif
  constexpr D full = FullOf<D>();
  for (size_t i = done; i < n; ++i) dst[i] = Rop<R>::Apply(dst[i], convert(src[i]), full);
}

#if defined(TINTRAIL_RASTER_AVX2)
// The transfers BlendRectAvx2 takes: all but a plain copy within one format, which the short
// copies and the C library's copy do faster.
template <RopCode R, class Convert>
constexpr bool kHasAvx2Loop = !(R == RopCode::Copy && std::is_same_v<Convert, SameFormat>);
#endif

// One row. Kept out of line: inlined into the many instantiations of one transfer, the loops
// were left unvectorised.
template <RopCode R, class D, class S, class Convert>
[[gnu::noinline]] void BlendRow(D* __restrict dst, const S* __restrict src, int count, Convert convert) {
#if defined(TINTRAIL_RASTER_AVX2)
  if constexpr (kHasAvx2Loop<R, Convert>) {
    if (count >= static_cast<int>(kAvx2Step<D>) && HasAvx2()) {
      BlendRectAvx2<R>(dst, 0, src, 0, count, 1, convert);
      return;
    }
  }
#endif
  BlendSpan<R>(dst, src, static_cast<size_t>(count), convert);
}

// h rows of w pixels, each row a stride of its bitmap below the last, in one call: the pick's
// transfers are a few pixels a row, where a call per row would cost more than its pixels.
template <RopCode R, class D, class S, class Convert>
[[gnu::noinline]] void BlendRect(D* __restrict dst, size_t dstStride, const S* __restrict src,
                                 size_t srcStride, int w, int h, Convert convert) {
#if defined(TINTRAIL_RASTER_AVX2)
  if constexpr (kHasAvx2Loop<R, Convert>) {
    if (w >= static_cast<int>(kAvx2Step<D>) && HasAvx2()) {
      BlendRectAvx2<R>(dst, dstStride, src, srcStride, w, h, convert);
      return;
    }
  }
#endif
  const size_t n = static_cast<size_t>(w);
  for (int y = 0; y < h; ++y, dst += dstStride, src += srcStride)
    BlendSpan<R>(dst, src, n, convert);
}

// Calls f with the operation as a compile-time constant; false for an operation the raster does
// not have.
template <class F>
bool WithRop(DWORD rop, F&& f) {
  switch (rop) {
    case SRCCOPY: f.template operator()<RopCode::Copy>(); return true;
    case NOTSRCCOPY: f.template operator()<RopCode::NotCopy>(); return true;
    case SRCAND: f.template operator()<RopCode::And>(); return true;
    case SRCPAINT: f.template operator()<RopCode::Paint>(); return true;
    case SRCINVERT: f.template operator()<RopCode::Invert>(); return true;
    default: return false;
  }
}

}  // namespace tintrail::gdi::detail
