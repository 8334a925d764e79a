// The raster operations of the transfers, and the source conversions between formats, as
// types: each loop is instantiated per operation and conversion, so the inner loops carry no
// call and no branch on the operation. Internal to platform/gdi_*.cpp.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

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

// dst[i] = rop(dst[i], convert(src[i])) over one row. A plain copy is the C library's, which
// is faster than any loop the compiler makes of it. The two rows never overlap (a transfer
// within one bitmap reads a copy), which lets the compiler use vector instructions throughout.
// Kept out of line: inlined into the many instantiations of one transfer, the loops were left
// unvectorised.
template <RopCode R, class D, class S, class Convert>
[[gnu::noinline]] void BlendRow(D* __restrict dst, const S* __restrict src, int count, Convert convert) {
  if constexpr (R == RopCode::Copy && std::is_same_v<D, S> && std::is_same_v<Convert, SameFormat>) {
    std::memmove(dst, src, static_cast<size_t>(count) * sizeof(D));
  } else {
    constexpr D full = FullOf<D>();
    const size_t n = static_cast<size_t>(count);
    for (size_t i = 0; i < n; ++i) dst[i] = Rop<R>::Apply(dst[i], convert(src[i]), full);
  }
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
