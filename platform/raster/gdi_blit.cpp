// Block transfers: BitBlt and StretchBlt, between and within both pixel formats.
#include <algorithm>
#include <new>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/raster/gdi_host.h"
#include "platform/raster/gdi_objects.h"
#include "platform/raster/gdi_paint.h"
#include "platform/raster/gdi_rops.h"

using namespace tintrail::gdi::detail;

namespace {

// One transfer, once its handles are resolved.
struct Transfer {
  Surface& dstSurface;
  Bitmap& dst;
  const Surface& srcSurface;
  const Bitmap& src;
};

// Calls f with the source-to-destination conversion of the transfer's two formats.
template <class F>
void WithConversion(const Transfer& t, F&& f) {
  if (t.dst.mono == t.src.mono) {
    if (t.dst.mono) {
      f.template operator()<uint8_t, uint8_t>(SameFormat{});
    } else {
      f.template operator()<uint32_t, uint32_t>(SameFormat{});
    }
  } else if (t.dst.mono) {
    f.template operator()<uint8_t, uint32_t>(ColourToMono{t.srcSurface.bkColour & kRgbMask});
  } else {
    f.template operator()<uint32_t, uint8_t>(
        MonoToColour{t.dstSurface.bkColour & kRgbMask, t.dstSurface.textColour & kRgbMask});
  }
}

// A rectangle of w x h pixels from (sx, sy) to (dx, dy), already inside both bitmaps.
struct Span {
  int dx, dy, w, h, sx, sy;
};

template <RopCode R, class D, class S, class Convert>
void CopyRect(const Transfer& t, const Span& s, Convert convert) {
  // Rows that span both bitmaps whole are one block.
  if (s.dx == 0 && s.sx == 0 && s.w == t.dst.width && s.w == t.src.width) {
    BlendRow<R>(t.dst.RowOf<D>(s.dy), t.src.RowOf<S>(s.sy), s.w * s.h, convert);
    return;
  }
  BlendRect<R>(t.dst.RowOf<D>(s.dy) + s.dx, static_cast<size_t>(t.dst.width),
               t.src.RowOf<S>(s.sy) + s.sx, static_cast<size_t>(t.src.width), s.w, s.h, convert);
}

// Shrinks a span so that both its destination and its source lie inside their bitmaps.
void ClipSpan(int& d, int& s, int& n, int dLimit, int sLimit) {
  const int before = std::max({0, -d, -s});
  d += before;
  s += before;
  n -= before;
  n = std::min({n, dLimit - d, sLimit - s});
}

// A negative extent counts back from the given coordinate, as GDI takes it.
void Normalise(int& d, int& s, int& n) {
  if (n >= 0) return;
  d += n + 1;
  s += n + 1;
  n = -n;
}

// Whether the operation's result ignores the destination's pixels.
bool Overwrites(DWORD rop) { return rop == SRCCOPY || rop == NOTSRCCOPY; }

bool IsTransferRop(DWORD rop) {
  return rop == SRCCOPY || rop == NOTSRCCOPY || rop == SRCAND || rop == SRCPAINT ||
         rop == SRCINVERT;
}

// The surfaces of a transfer, and the count of transfers into the destination.
struct Resolved {
  Surface* dstSurface = nullptr;
  Surface* srcSurface = nullptr;
  Bitmap* dst = nullptr;
  Bitmap* src = nullptr;
};

bool Resolve(HDC hdcDest, HDC hdcSrc, DWORD rop, Resolved& r) {
  r.dstSurface = FindSurface(hdcDest);
  r.srcSurface = FindSurface(hdcSrc);
  if (r.dstSurface == nullptr || r.srcSurface == nullptr || !IsTransferRop(rop)) return false;
  ++r.dstSurface->transfers;
  r.dst = TargetOf(*r.dstSurface);
  r.src = TargetOf(*r.srcSurface);
  return true;
}

// How a reducing stretch combines the source pixels that fall on one destination pixel.
enum class Merge { None, And, Or };

Merge MergeOf(int stretchMode) {
  if (stretchMode == BLACKONWHITE) return Merge::And;
  if (stretchMode == WHITEONBLACK) return Merge::Or;
  return Merge::None;  // COLORONCOLOR; HALFTONE too, which the raster does not blend
}

// One axis of a stretch with positive extents. A negative extent counts back from its
// coordinate and mirrors its side: the destination pixels take the picks in reverse order, and
// a pick of a mirrored source counts from the source's far end.
struct Axis1 {
  Axis axis;
  int dst, dstLen, src, srcLen;
  bool dstMirror, srcMirror;
};

Axis1 Normalised(Axis axis, int dst, int dstLen, int src, int srcLen) {
  Axis1 a{axis, dst, dstLen, src, srcLen, dstLen < 0, srcLen < 0};
  if (a.dstLen < 0) a.dst += a.dstLen + 1, a.dstLen = -a.dstLen;
  if (a.srcLen < 0) a.src += a.srcLen + 1, a.srcLen = -a.srcLen;
  return a;
}

// For each destination pixel of one axis inside the destination bitmap, the source pixels it
// shows, lo to hi (one pixel unless merged). A reducing merge takes, along a row, the pixels
// after the previous pick up to this pixel's own pick; down a column, from its own pick up to
// the next one.
struct AxisMap {
  std::vector<int> lo;
  std::vector<int> hi;
  int first = 0;  // destination coordinate of lo[0]
};

bool MapAxis(const Axis1& a, Merge merge, int dstLimit, int srcLimit, AxisMap& out) {
  const bool merging = merge != Merge::None && a.srcLen > a.dstLen;
  auto pick = [&](int64_t k) { return StretchSourceIndex(a.axis, k, a.srcLen, a.dstLen); };
  const int begin = std::max(a.dst, 0);
  const int end = static_cast<int>(std::min<int64_t>(int64_t{a.dst} + a.dstLen, dstLimit));
  out = AxisMap{};
  out.first = begin;
  for (int d = begin; d < end; ++d) {
    const int64_t k = a.dstMirror ? a.dstLen - 1 - (d - a.dst) : d - a.dst;
    const int64_t own = pick(k);
    int64_t lo = own, hi = own;
    if (merging && a.axis == Axis::Horizontal) lo = k == 0 ? 0 : pick(k - 1) + 1;
    if (merging && a.axis == Axis::Vertical) hi = k == a.dstLen - 1 ? a.srcLen - 1 : pick(k + 1) - 1;
    const int64_t at = a.src + (a.srcMirror ? a.srcLen - 1 - own : own);
    if (a.srcMirror) std::tie(lo, hi) = std::pair(a.srcLen - 1 - hi, a.srcLen - 1 - lo);
    if (at < 0 || at >= srcLimit) {
      if (out.lo.empty()) {
        ++out.first;
        continue;
      }
      break;
    }
    out.lo.push_back(static_cast<int>(std::clamp<int64_t>(a.src + lo, 0, srcLimit - 1)));
    out.hi.push_back(static_cast<int>(std::clamp<int64_t>(a.src + hi, 0, srcLimit - 1)));
  }
  return !out.lo.empty();
}

template <Merge M, class T>
T Combine(T a, T b) {
  if constexpr (M == Merge::And) {
    return static_cast<T>(a & b);
  } else {
    return static_cast<T>(a | b);
  }
}

// One destination row of source pixels: picked, or merged over each pixel's source rectangle.
template <Merge M, class S>
void GatherRow(const Bitmap& src, const AxisMap& xs, int lo, int hi, std::vector<S>& row) {
  for (int y = lo; y <= hi; ++y) {
    const S* in = src.RowOf<S>(y);
    for (size_t i = 0; i < row.size(); ++i) {
      S v = in[xs.lo[i]];
      if constexpr (M != Merge::None) {
        for (int x = xs.lo[i] + 1; x <= xs.hi[i]; ++x) v = Combine<M>(v, in[x]);
        row[i] = y == lo ? v : Combine<M>(row[i], v);
      } else {
        row[i] = v;
      }
    }
  }
}

template <RopCode R, Merge M, class D, class S, class Convert>
void StretchRect(const Transfer& t, const AxisMap& xs, const AxisMap& ys, Convert convert) {
  std::vector<S> gathered(xs.lo.size());
  std::vector<D> row(xs.lo.size());
  const int w = static_cast<int>(row.size());
  for (size_t j = 0; j < ys.lo.size(); ++j) {
    // An enlarged row repeats the previous one's source rows: its pixels are already made.
    if (j == 0 || ys.lo[j] != ys.lo[j - 1] || ys.hi[j] != ys.hi[j - 1]) {
      GatherRow<M>(t.src, xs, ys.lo[j], M == Merge::None ? ys.lo[j] : ys.hi[j], gathered);
      for (int i = 0; i < w; ++i) row[i] = convert(gathered[i]);
    }
    BlendRow<R>(t.dst.RowOf<D>(ys.first + static_cast<int>(j)) + xs.first, row.data(), w,
                SameFormat{});
  }
}

template <class F>
void WithMerge(Merge merge, F&& f) {
  switch (merge) {
    case Merge::And: f.template operator()<Merge::And>(); break;
    case Merge::Or: f.template operator()<Merge::Or>(); break;
    case Merge::None: f.template operator()<Merge::None>(); break;
  }
}

}  // namespace

BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
  Resolved r;
  if (!Resolve(hdc, hdcSrc, rop, r)) return FALSE;
  if (r.dst == nullptr || r.src == nullptr) return TRUE;
  Normalise(x, x1, cx);
  Normalise(y, y1, cy);
  ClipSpan(x, x1, cx, r.dst->width, r.src->width);
  ClipSpan(y, y1, cy, r.dst->height, r.src->height);
  if (cx <= 0 || cy <= 0) return TRUE;
  r.src->Prepare(false);
  r.dst->Prepare(Overwrites(rop) && x == 0 && y == 0 && cx == r.dst->width && cy == r.dst->height);
  try {
    // A transfer within one bitmap reads a copy, so overlapping rectangles behave as a move.
    Bitmap copy;
    if (r.src == r.dst) copy = *r.src;
    const Transfer t{*r.dstSurface, *r.dst, *r.srcSurface, r.src == r.dst ? copy : *r.src};
    const Span span{x, y, cx, cy, x1, y1};
    WithRop(rop, [&]<RopCode R>() {
      WithConversion(t, [&]<class D, class S>(auto convert) { CopyRect<R, D, S>(t, span, convert); });
    });
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  return TRUE;
}

BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc,
                       int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop) {
  if (wDest == wSrc && hDest == hSrc)
    return BitBlt(hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc, rop);
  Resolved r;
  if (!Resolve(hdcDest, hdcSrc, rop, r)) return FALSE;
  if (r.dst == nullptr || r.src == nullptr) return TRUE;
  if (wDest == 0 || hDest == 0 || wSrc == 0 || hSrc == 0) return TRUE;
  try {
    const Merge merge = MergeOf(r.dstSurface->stretchMode);
    AxisMap xs;
    AxisMap ys;
    if (!MapAxis(Normalised(Axis::Horizontal, xDest, wDest, xSrc, wSrc), merge, r.dst->width,
                 r.src->width, xs) ||
        !MapAxis(Normalised(Axis::Vertical, yDest, hDest, ySrc, hSrc), merge, r.dst->height,
                 r.src->height, ys))
      return TRUE;
    r.src->Prepare(false);
    r.dst->Prepare(Overwrites(rop) && xs.first == 0 && ys.first == 0 &&
                   xs.lo.size() == static_cast<size_t>(r.dst->width) &&
                   ys.lo.size() == static_cast<size_t>(r.dst->height));
    Bitmap copy;
    if (r.src == r.dst) copy = *r.src;
    const Transfer t{*r.dstSurface, *r.dst, *r.srcSurface, r.src == r.dst ? copy : *r.src};
    WithRop(rop, [&]<RopCode R>() {
      WithMerge(merge, [&]<Merge M>() {
        WithConversion(t, [&]<class D, class S>(auto convert) {
          StretchRect<R, M, D, S>(t, xs, ys, convert);
        });
      });
    });
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  return TRUE;
}
