// Drawing helpers shared by the raster's modules. Internal to platform/gdi_*.cpp.
#pragma once

#include <algorithm>

#include "platform/raster/gdi_line.h"
#include "platform/raster/gdi_objects.h"

namespace tintrail::gdi::detail {

#if defined(__x86_64__) && defined(__GNUC__)
// Rows shorter than this many pixels (4 KB) are stored with vector stores, the last ones ending
// at the row's end: the string store's start-up costs more than such a row's pixels, and more
// than the lines it saves reading (the frame's rows of a control some hundred pixels wide).
constexpr size_t kShortRowPixels = 1024;

// One row of fewer than kShortRowPixels pixels; 32-byte stores where the processor has them.
void FillShortRow32(uint32_t* row, size_t count, uint32_t value);
#endif

// One row of a solid colour. On x86-64 a long row is the string store, which writes whole cache
// lines without reading them first, as the C library's memset does; a loop of vector stores
// cannot.
inline void FillRow32(uint32_t* row, size_t count, uint32_t value) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (count < kShortRowPixels) {
    FillShortRow32(row, count, value);
    return;
  }
  asm volatile("rep stosl" : "+D"(row), "+c"(count) : "a"(value) : "memory");
#else
  std::fill_n(row, count, value);
#endif
}

// The part of rc inside the bitmap; empty (right <= left or bottom <= top) when none is.
RECT ClipToBitmap(const RECT& rc, const Bitmap& bitmap);

// Fills the (already ordered) rectangle rc with brush, as FillRect does: the pattern anchored at
// the surface's brush origin, gaps in its background colour when opaque.
void FillArea(const Surface& surface, Bitmap& bitmap, const RECT& rc, const Brush& brush);

// Sets one pixel (already in the bitmap's format) if it lies inside the bitmap.
inline void PlotPixel(Bitmap& bitmap, int64_t x, int64_t y, uint32_t value) {
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return;
  if (bitmap.mono) {
    bitmap.Row8(static_cast<int>(y))[x] = static_cast<uint8_t>(value);
  } else {
    bitmap.Row32(static_cast<int>(y))[x] = value;
  }
}

enum class Axis { Horizontal, Vertical };

// Which source pixel (0 .. s - 1) the destination pixel i (0 .. d - 1) of a COLORONCOLOR stretch
// shows, as GDI picks it. Enlarging takes the source pixel under the destination pixel's
// centre, a centre on a boundary going to the earlier pixel. Reducing differs by axis: a column
// keeps the source pixel half a pixel before the end of its span (a single column the last but
// one), a row the source pixel nearest to the start of its span.
inline int64_t StretchSourceIndex(Axis axis, int64_t i, int64_t s, int64_t d) {
  if (s == d) return i;
  if (s < d) return CeilDiv((2 * i + 1) * s, 2 * d) - 1;
  if (axis == Axis::Vertical) return (2 * i * s + d) / (2 * d);
  if (d == 1) return std::max<int64_t>(s - 2, 0);
  return ((2 * i + 2) * s - d) / (2 * d);
}

// Draws the pixels of a 1-pixel line (already in the bitmap's format), as WalkLine gives them.
// Horizontal and vertical lines, the control's only lines, are clipped spans.
inline void DrawLinePixels(Bitmap& bitmap, POINT from, POINT to, uint32_t value) {
  if (from.y == to.y && from.x != to.x) {
    // Pixels from the start up to, not including, the end, in either direction.
    const int64_t lo = from.x < to.x ? from.x : int64_t{to.x} + 1;
    const int64_t hi = from.x < to.x ? int64_t{to.x} - 1 : from.x;
    if (from.y < 0 || from.y >= bitmap.height) return;
    const int64_t a = std::max<int64_t>(lo, 0), b = std::min<int64_t>(hi, bitmap.width - 1);
    if (a > b) return;
    if (bitmap.mono) {
      std::fill(bitmap.Row8(from.y) + a, bitmap.Row8(from.y) + b + 1, static_cast<uint8_t>(value));
    } else {
      std::fill(bitmap.Row32(from.y) + a, bitmap.Row32(from.y) + b + 1, value);
    }
    return;
  }
  if (from.x == to.x && from.y != to.y) {
    const int64_t lo = from.y < to.y ? from.y : int64_t{to.y} + 1;
    const int64_t hi = from.y < to.y ? int64_t{to.y} - 1 : from.y;
    if (from.x < 0 || from.x >= bitmap.width) return;
    const int64_t a = std::max<int64_t>(lo, 0), b = std::min<int64_t>(hi, bitmap.height - 1);
    for (int64_t y = a; y <= b; ++y) {
      if (bitmap.mono) {
        bitmap.Row8(static_cast<int>(y))[from.x] = static_cast<uint8_t>(value);
      } else {
        bitmap.Row32(static_cast<int>(y))[from.x] = value;
      }
    }
    return;
  }
  WalkLine(from, to, [&](int64_t x, int64_t y) { PlotPixel(bitmap, x, y, value); });
}

// A pen colour as a pixel value of the bitmap's format.
inline uint32_t PenPixelOf(const Bitmap& bitmap, COLORREF colour, COLORREF bkColour) {
  return bitmap.mono ? MonoPenPixelOf(colour, bkColour) : colour & kRgbMask;
}

}  // namespace tintrail::gdi::detail
