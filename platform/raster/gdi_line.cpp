// Pens and lines: CreatePen, MoveToEx and LineTo.
#include "platform/raster/gdi_host.h"
#include "platform/raster/gdi_paint.h"

using namespace tintrail::gdi::detail;

// Width 0 is accepted along with 1; wider or non-solid pens give null.
HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
  if (iStyle != PS_SOLID || cWidth < 0 || cWidth > 1) return nullptr;
  return AddMade<Pen>([&](Pen& pen) {
    pen.style = iStyle;
    pen.width = cWidth;
    pen.colour = color;
    return true;
  });
}

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
  Surface* surface = FindSurface(hdc);
  if (surface == nullptr) return FALSE;
  // The old position is handed out before it is overwritten; a null lppt skips this.
  if (lppt != nullptr) *lppt = surface->position;
  surface->position = POINT{x, y};
  return TRUE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
  Surface* surface = FindSurface(hdc);
  if (surface == nullptr) return FALSE;
  const POINT from = surface->position;
  // The position moves before the pen and bitmap are checked, so it advances even when nothing is
  // drawn, and the next LineTo starts from here.
  surface->position = POINT{x, y};
  const Pen* pen = surface->penObject;
  Bitmap* bitmap = TargetOf(*surface);
  if (pen == nullptr || bitmap == nullptr) return TRUE;
  // A line covers only some pixels, so the rest must be kept.
  bitmap->Prepare(false);
  const uint32_t value = PenPixelOf(*bitmap, pen->colour, surface->bkColour);
  DrawLinePixels(*bitmap, from, POINT{x, y}, value);
  return TRUE;
}
