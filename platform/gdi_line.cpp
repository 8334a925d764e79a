// Pens and lines: CreatePen, MoveToEx and LineTo.
#include <cstdlib>

#include "platform/gdi_host.h"
#include "platform/gdi_objects.h"

using namespace tintrail::gdi::detail;

namespace {

// Clipping is done per pixel, so DrawLine can follow a line that starts, ends or passes outside
// the bitmap without changing its slope.
void Plot(Bitmap& bitmap, LONG x, LONG y, COLORREF colour) {
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return;
  if (bitmap.mono) {
    bitmap.Row8(static_cast<int>(y))[x] = MonoPixelOf(colour);
  } else {
    bitmap.Row32(static_cast<int>(y))[x] = colour & kRgbMask;
  }
}

// Every pixel from the start up to, not including, the end point.
void DrawLine(Bitmap& bitmap, POINT from, POINT to, COLORREF colour) {
  const LONG dx = std::labs(to.x - from.x);
  const LONG dy = std::labs(to.y - from.y);
  const LONG stepX = from.x < to.x ? 1 : -1;
  const LONG stepY = from.y < to.y ? 1 : -1;
  // The error term weighs the two axes against each other. From (0,0) to (4,2) it starts at 4 - 2
  // = 2, and the loop plots (0,0), (1,0), (2,1) and (3,1). Equal start and end points plot
  // nothing.
  LONG error = dx - dy;
  POINT p = from;
  while (p.x != to.x || p.y != to.y) {
    Plot(bitmap, p.x, p.y, colour);
    // Both tests must see the error as it was before either step, so it is doubled once here; one
    // pass may move along both axes.
    const LONG twice = 2 * error;
    if (twice > -dy) {
      error -= dy;
      p.x += stepX;
    }
    if (twice < dx) {
      error += dx;
      p.y += stepY;
    }
  }
}

}  // namespace

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
  if (iStyle != PS_SOLID || cWidth < 0) return nullptr;
  Pen pen;
  pen.style = iStyle;
  pen.width = cWidth;
  pen.colour = color;
  return AddPen(pen);
}

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
  Surface* surface = FindSurface(hdc);
  if (surface == nullptr) return FALSE;
  if (lppt != nullptr) *lppt = surface->position;
  surface->position = POINT{x, y};
  return TRUE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
  Surface* surface = FindSurface(hdc);
  if (surface == nullptr) return FALSE;
  const POINT from = surface->position;
  // The position moves even when nothing can be drawn. Because a line omits its end point, the
  // next LineTo begins by plotting it, and joined lines leave no gap.
  surface->position = POINT{x, y};
  const Pen* pen = FindPen(surface->pen);
  Bitmap* bitmap = TargetOf(*surface);
  if (pen != nullptr && bitmap != nullptr) DrawLine(*bitmap, from, POINT{x, y}, pen->colour);
  return TRUE;
}
