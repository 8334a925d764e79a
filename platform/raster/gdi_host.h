// Host-side access to the software raster: what a container or a test needs beyond the Win32
// subset (object accounting, pixels in and out). Not part of the Win32 surface.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win32api.h"

namespace tintrail::gdi {

// The largest bitmap the raster makes, in pixels (256 MiB of colour pixels). Larger requests,
// such as 40000 x 40000, give a null handle instead of exhausting memory.
inline constexpr int64_t kMaxBitmapPixels = int64_t{1} << 26;

// How many objects of each kind are alive; a paint must leave these as it found them.
struct ObjectCounts {
  int surfaces = 0;  // memory and window surfaces (the screen surface is not counted)
  int bitmaps = 0;
  int brushes = 0;
  int pens = 0;
  int icons = 0;
  bool operator==(const ObjectCounts&) const = default;
};
ObjectCounts LiveObjects();

// The screen surface that GetDC(NULL) returns; never deleted.
HDC ScreenDC();

// A bitmap's pixels as COLORREF values (0x00BBGGRR), row by row from the top. A monochrome
// bitmap reads as black (0) and white (0xFFFFFF).
struct BitmapPixels {
  int width = 0;
  int height = 0;
  bool monochrome = false;
  std::vector<COLORREF> pixels;
};
bool ReadBitmapPixels(HBITMAP bitmap, BitmapPixels& out);

// A colour bitmap's pixels where they lie, for a host that shows them without a copy: COLORREF
// values, whose memory bytes are R, G, B, 0, row by row from the top, width apart. The pixels
// stay where they are until the bitmap is deleted; a bitmap never drawn reads as black. Null
// pixels for a monochrome bitmap or a handle that is none.
struct PixelView {
  COLORREF* pixels = nullptr;
  int width = 0;
  int height = 0;
};
PixelView ViewBitmapPixels(HBITMAP bitmap);

// A new 32-bit colour bitmap holding the given pixels (COLORREF values, row by row from the
// top); null on a bad size.
HBITMAP CreateBitmapFromPixels(int width, int height, const COLORREF* pixels);

// The bitmap currently selected into a surface (a window surface's own bitmap included).
HBITMAP CurrentBitmap(HDC dc);

// How many BitBlt and StretchBlt calls have drawn into dc since it was created.
uint64_t TransfersInto(HDC dc);

}  // namespace tintrail::gdi
