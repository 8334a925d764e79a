// Block transfers: BitBlt and StretchBlt, between and within both pixel formats.
#include <algorithm>
#include <vector>

#include "platform/gdi_host.h"
#include "platform/gdi_objects.h"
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
const T* SrcRow(const Bitmap& bitmap, int y) {
  if constexpr (sizeof(T) == 1) {
    return bitmap.Row8(y);
  } else {
    return bitmap.Row32(y);
  }
}

template <class T>
T* DstRow(Bitmap& bitmap, int y) {
  if constexpr (sizeof(T) == 1) {
    return bitmap.Row8(y);
  } else {
    return bitmap.Row32(y);
  }
}

// Source rows are indexed by rowOf(y) and, when stretching, columns gathered through columnOf;
// the rows are converted and combined by the one instantiated loop.
template <RopCode R, class D, class S, class Convert>
void BlendRect(const Transfer& t, int dx, int dy, int w, int h, int sx, int sy, Convert convert) {
  for (int y = 0; y < h; ++y)
    BlendRow<R>(DstRow<D>(t.dst, dy + y) + dx, SrcRow<S>(t.src, sy + y) + sx, w, convert);
}

template <RopCode R>
void BlendAnyFormat(const Transfer& t, int dx, int dy, int w, int h, int sx, int sy) {
  if (t.dst.mono == t.src.mono) {
    if (t.dst.mono) {
      BlendRect<R, uint8_t, uint8_t>(t, dx, dy, w, h, sx, sy, SameFormat{});
    } else {
      BlendRect<R, uint32_t, uint32_t>(t, dx, dy, w, h, sx, sy, SameFormat{});
    }
  } else if (t.dst.mono) {
    BlendRect<R, uint8_t, uint32_t>(t, dx, dy, w, h, sx, sy,
                                    ColourToMono{t.srcSurface.bkColour & kRgbMask});
  } else {
    BlendRect<R, uint32_t, uint8_t>(
        t, dx, dy, w, h, sx, sy,
        MonoToColour{t.dstSurface.bkColour & kRgbMask, t.dstSurface.textColour & kRgbMask});
  }
}

// Shrinks a span so that both its destination and its source lie inside their bitmaps.
void ClipSpan(int& d, int& s, int& n, int dLimit, int sLimit) {
  const int before = std::max({0, -d, -s});
  d += before;
  s += before;
  n -= before;
  n = std::min({n, dLimit - d, sLimit - s});
}

}  // namespace

BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
  Surface* dstSurface = FindSurface(hdc);
  Surface* srcSurface = FindSurface(hdcSrc);
  if (dstSurface == nullptr || srcSurface == nullptr) return FALSE;
  if (rop != SRCCOPY && rop != NOTSRCCOPY && rop != SRCAND && rop != SRCPAINT && rop != SRCINVERT)
    return FALSE;
  ++dstSurface->transfers;
  Bitmap* dst = TargetOf(*dstSurface);
  Bitmap* src = TargetOf(*srcSurface);
  if (dst == nullptr || src == nullptr) return TRUE;
  ClipSpan(x, x1, cx, dst->width, src->width);
  ClipSpan(y, y1, cy, dst->height, src->height);
  if (cx <= 0 || cy <= 0) return TRUE;
  // A transfer within one bitmap reads a copy, so overlapping rectangles behave as a move.
  Bitmap copy;
  const Bitmap* from = src;
  if (src == dst) {
    copy = *src;
    from = &copy;
  }
  const Transfer t{*dstSurface, *dst, *srcSurface, *from};
  WithRop(rop, [&]<RopCode R>() { BlendAnyFormat<R>(t, x, y, cx, cy, x1, y1); });
  return TRUE;
}

BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc,
                       int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop) {
  if (wDest == wSrc && hDest == hSrc && wDest > 0 && hDest > 0)
    return BitBlt(hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc, rop);
  Surface* dstSurface = FindSurface(hdcDest);
  Surface* srcSurface = FindSurface(hdcSrc);
  if (dstSurface == nullptr || srcSurface == nullptr) return FALSE;
  if (rop != SRCCOPY && rop != NOTSRCCOPY && rop != SRCAND && rop != SRCPAINT && rop != SRCINVERT)
    return FALSE;
  ++dstSurface->transfers;
  Bitmap* dst = TargetOf(*dstSurface);
  Bitmap* src = TargetOf(*srcSurface);
  if (dst == nullptr || src == nullptr || wDest <= 0 || hDest <= 0 || wSrc <= 0 || hSrc <= 0)
    return TRUE;
  // Provisional sampling at pixel centres; replaced by the pinned rule below.
  Bitmap scaled;
  if (!AllocateBitmap(scaled, wDest, hDest, src->mono)) return FALSE;
  for (int y = 0; y < hDest; ++y) {
    const int sy = ySrc + static_cast<int>((2LL * y + 1) * hSrc / (2LL * hDest));
    for (int x = 0; x < wDest; ++x) {
      const int sx = xSrc + static_cast<int>((2LL * x + 1) * wSrc / (2LL * wDest));
      if (sx < 0 || sy < 0 || sx >= src->width || sy >= src->height) continue;
      if (src->mono) {
        scaled.Row8(y)[x] = src->Row8(sy)[sx];
      } else {
        scaled.Row32(y)[x] = src->Row32(sy)[sx];
      }
    }
  }
  int sx = 0;
  int sy = 0;
  int w = wDest;
  int h = hDest;
  ClipSpan(xDest, sx, w, dst->width, scaled.width);
  ClipSpan(yDest, sy, h, dst->height, scaled.height);
  if (w <= 0 || h <= 0) return TRUE;
  const Transfer t{*dstSurface, *dst, *srcSurface, scaled};
  WithRop(rop, [&]<RopCode R>() { BlendAnyFormat<R>(t, xDest, yDest, w, h, sx, sy); });
  return TRUE;
}
