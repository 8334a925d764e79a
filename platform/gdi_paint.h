// Drawing helpers shared by the raster's modules. Internal to platform/gdi_*.cpp.
#pragma once

#include <algorithm>

#include "platform/gdi_line.h"
#include "platform/gdi_objects.h"

namespace tintrail::gdi::detail {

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

// Inverts one pixel if it lies inside the bitmap.
inline void InvertPixel(Bitmap& bitmap, int64_t x, int64_t y) {
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return;
  if (bitmap.mono) {
    bitmap.Row8(static_cast<int>(y))[x] ^= kMonoWhite;
  } else {
    bitmap.Row32(static_cast<int>(y))[x] ^= kRgbMask;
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

// A pen colour as a pixel value of the bitmap's format.
inline uint32_t PenPixelOf(const Bitmap& bitmap, COLORREF colour, COLORREF bkColour) {
  return bitmap.mono ? MonoPenPixelOf(colour, bkColour) : colour & kRgbMask;
}

}  // namespace tintrail::gdi::detail
