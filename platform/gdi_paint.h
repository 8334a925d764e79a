// Drawing helpers shared by the raster's modules. Internal to platform/gdi_*.cpp.
#pragma once

#include "platform/gdi_objects.h"

namespace tintrail::gdi::detail {

// The part of rc inside the bitmap; empty (right <= left or bottom <= top) when none is.
RECT ClipToBitmap(const RECT& rc, const Bitmap& bitmap);

// Fills the (already ordered) rectangle rc with brush, as FillRect does: the pattern anchored at
// the surface's brush origin, gaps in its background colour when opaque.
void FillArea(const Surface& surface, Bitmap& bitmap, const RECT& rc, const Brush& brush);

// Fills rc with one colour.
void FillSolid(Bitmap& bitmap, const RECT& rc, COLORREF colour);

// Inverts every pixel of rc where the 8 x 8 pattern (rows top first, bit 7 leftmost) has a 1,
// the pattern anchored at the bitmap's origin.
void InvertPattern(Bitmap& bitmap, const RECT& rc, const uint8_t (&pattern)[8]);

}  // namespace tintrail::gdi::detail
