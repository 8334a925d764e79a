// Block transfers: BitBlt and StretchBlt, between and within both pixel formats.
#include <algorithm>
#include <new>
#include <vector>

#include "platform/gdi_host.h"
#include "platform/gdi_line.h"
#include "platform/gdi_objects.h"
#include "platform/gdi_paint.h"
#include "platform/gdi_rops.h"

using namespace tintrail::gdi::detail;

namespace {

// One transfer, once its handles are resolved.
struct Transfer {
  Surface& dstSurface;
  Bitmap& dst;
  const Surface& srcSurface;
  const Bitmap& src;
};

template <class T>
const T* RowOf(const Bitmap& bitmap, int y) {
  if constexpr (sizeof(T) == 1) {
    return bitmap.Row8(y);
  } else {
    return bitmap.Row32(y);
  }
}

template <class T>
T* RowOf(Bitmap& bitmap, int y) {
  if constexpr (sizeof(T) == 1) {
    return bitmap.Row8(y);
  } else {
    return bitmap.Row32(y);
  }
}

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
    BlendRow<R>(RowOf<D>(t.dst, s.dy), RowOf<S>(t.src, s.sy), s.w * s.h, convert);
    return;
  }
  for (int y = 0; y < s.h; ++y)
    BlendRow<R>(RowOf<D>(t.dst, s.dy + y) + s.dx, RowOf<S>(t.src, s.sy + y) + s.sx, s.w, convert);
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

// The source coordinates of the destination pixels [first, last) of one axis, and the part of
// them that reads inside the source bitmap.
struct AxisMap {
  std::vector<int> source;
  int first = 0;  // destination coordinate of source[0]
};

bool MapAxis(Axis axis, int dst, int dstLen, int src, int srcLen, int dstLimit, int srcLimit,
             AxisMap& out) {
  const int begin = std::max(dst, 0);
  const int end = static_cast<int>(std::min<int64_t>(int64_t{dst} + dstLen, dstLimit));
  out.source.clear();
  out.first = begin;
  for (int d = begin; d < end; ++d) {
    const int64_t s = src + StretchSourceIndex(axis, d - dst, srcLen, dstLen);
    if (s < 0 || s >= srcLimit) {
      if (out.source.empty()) {
        ++out.first;
        continue;
      }
      break;
    }
    out.source.push_back(static_cast<int>(s));
  }
  return !out.source.empty();
}

template <RopCode R, class D, class S, class Convert>
void StretchRect(const Transfer& t, const AxisMap& xs, const AxisMap& ys, Convert convert) {
  std::vector<D> row(xs.source.size());
  const int w = static_cast<int>(row.size());
  for (size_t j = 0; j < ys.source.size(); ++j) {
    const S* in = RowOf<S>(t.src, ys.source[j]);
    for (int i = 0; i < w; ++i) row[i] = convert(in[xs.source[i]]);
    BlendRow<R>(RowOf<D>(t.dst, ys.first + static_cast<int>(j)) + xs.first, row.data(), w,
                SameFormat{});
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
  if (wDest <= 0 || hDest <= 0 || wSrc <= 0 || hSrc <= 0) return TRUE;
  try {
    AxisMap xs;
    AxisMap ys;
    if (!MapAxis(Axis::Horizontal, xDest, wDest, xSrc, wSrc, r.dst->width, r.src->width, xs) ||
        !MapAxis(Axis::Vertical, yDest, hDest, ySrc, hSrc, r.dst->height, r.src->height, ys))
      return TRUE;
    Bitmap copy;
    if (r.src == r.dst) copy = *r.src;
    const Transfer t{*r.dstSurface, *r.dst, *r.srcSurface, r.src == r.dst ? copy : *r.src};
    WithRop(rop, [&]<RopCode R>() {
      WithConversion(t, [&]<class D, class S>(auto convert) { StretchRect<R, D, S>(t, xs, ys, convert); });
    });
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  return TRUE;
}
