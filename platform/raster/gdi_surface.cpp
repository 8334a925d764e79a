// Surfaces: creation and deletion, selecting objects in and out, and the drawing state.
#include "platform/raster/gdi_host.h"
#include "platform/raster/gdi_objects.h"

using namespace tintrail::gdi::detail;

namespace {

// A brush or pen deleted while selected lives on until its last surface lets it go.
template <class T, class H>
void Release(H handle, T* object) {
  // ReleaseBrush passes on whatever FindBrush gives, so a null object means there is no count to
  // lower.
  if (object == nullptr) return;
  --object->selections;
  // With a brush selected into two surfaces and then deleted, the first release brings the count
  // from 2 to 1 and keeps it; the second reaches 0 and removes the handle.
  if (object->deletePending && object->selections == 0) Remove(handle);
}

// For a brush the surface code keeps just the handle, so the object is looked up again here; a pen
// is released through the pointer kept beside its handle.
void ReleaseBrush(HBRUSH handle) { Release(handle, FindBrush(handle)); }

// Counts one more surface using the object. Every Hold is paired with a later Release, when the
// object is selected out or its surface is deleted.
template <class T>
void Hold(T& object) {
  ++object.selections;
}

// A bitmap deleted while selected lives on until its surface lets it go.
void LetGo(HBITMAP handle, Bitmap* bitmap) {
  if (bitmap == nullptr) return;
  // Clearing the owner is what allows another surface to select this bitmap. A stock bitmap never
  // gets an owner in SelectBitmap, so for it this changes nothing.
  bitmap->selectedInto = nullptr;
  if (bitmap->deletePending) Remove(handle);
}

// Returns the handle that was selected before, or null when the selection is refused, in which
// case the surface is left as it was. Unlike brushes and pens, a bitmap that is not stock can be
// in one surface at a time, so it records its owner instead of a count.
HGDIOBJ SelectBitmap(HDC dc, Surface& surface, HBITMAP handle, Bitmap& bitmap) {
  if (surface.screen || bitmap.deletePending) return nullptr;
  // This must come before the ownership test: the current bitmap already has selectedInto set, so
  // selecting it again would otherwise be refused.
  if (handle == surface.bitmap) return handle;
  if (!bitmap.stock && bitmap.selectedInto != nullptr) return nullptr;
  const HBITMAP previous = surface.bitmap;
  Bitmap* const previousObject = surface.target;
  if (!bitmap.stock) bitmap.selectedInto = dc;
  surface.bitmap = handle;
  surface.target = &bitmap;
  // The old bitmap is let go last because that may remove it; by then the surface already refers
  // to the new one.
  LetGo(previous, previousObject);
  return previous;
}

HGDIOBJ SelectBrush(Surface& surface, HBRUSH handle, Brush& brush) {
  const HBRUSH previous = surface.brush;
  // The new brush is held before the old one is released. If both are the same brush, deleted
  // while selected, the count goes 1, 2, 1; the other order would touch 0 and remove a brush that
  // is still in use.
  Hold(brush);
  surface.brush = handle;
  ReleaseBrush(previous);
  return previous;
}

HGDIOBJ SelectPen(Surface& surface, HPEN handle, Pen& pen) {
  const HPEN previous = surface.pen;
  // Saved before penObject is overwritten, since Release needs the old object. Hold comes before
  // Release for the same reason as with brushes.
  Pen* const previousObject = surface.penObject;
  Hold(pen);
  surface.pen = handle;
  surface.penObject = &pen;
  Release(previous, previousObject);
  return previous;
}

// Succeeds in every case: a stock object is left alone, a selected one is only marked, and Release
// removes it when its count reaches 0.
template <class T>
BOOL DeleteDrawingTool(HGDIOBJ handle, T& object) {
  if (object.stock) return TRUE;
  if (object.selections > 0) {
    object.deletePending = true;
    return TRUE;
  }
  Remove(handle);
  return TRUE;
}

}  // namespace

HDC WINAPI CreateCompatibleDC(HDC hdc) {
  // A null handle is accepted, but any other must name an existing surface. Nothing else is taken
  // from that surface.
  if (hdc != nullptr && FindSurface(hdc) == nullptr) return nullptr;
  const StockObjects& stock = TheStock();
  const HDC made = AddMade<Surface>([&](Surface& surface) {
    surface.bitmap = stock.bitmap;
    surface.brush = stock.brush;
    surface.pen = stock.pen;
    surface.target = stock.bitmapObject;
    surface.penObject = stock.penObject;
    return true;
  });
  // These match the releases made when the stock brush and pen are selected out or the surface is
  // deleted. The stock bitmap keeps no count and needs no hold.
  Hold(*stock.brushObject);
  Hold(*stock.penObject);
  return made;
}

BOOL WINAPI DeleteDC(HDC hdc) {
  Surface* surface = FindSurface(hdc);
  if (surface == nullptr || surface->screen) return FALSE;
  // The selected objects are copied out first, so that nothing is read from the surface after its
  // handle is removed. Only then are they released, which may remove those whose deletion was
  // waiting for this surface.
  const HBITMAP bitmap = surface->bitmap;
  Bitmap* const target = surface->target;
  const HBRUSH brush = surface->brush;
  const HPEN pen = surface->pen;
  Pen* const penObject = surface->penObject;
  Remove(hdc);
  LetGo(bitmap, target);
  ReleaseBrush(brush);
  Release(pen, penObject);
  return TRUE;
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
  Surface* surface = FindSurface(hdc);
  if (surface == nullptr) return nullptr;
  // The kind of object is found by trying the handle as a bitmap, a brush and a pen in turn; the
  // casts merely satisfy the lookups' parameter types.
  if (Bitmap* bitmap = FindBitmap(static_cast<HBITMAP>(h)))
    return SelectBitmap(hdc, *surface, static_cast<HBITMAP>(h), *bitmap);
  if (Brush* brush = FindBrush(static_cast<HBRUSH>(h)))
    return SelectBrush(*surface, static_cast<HBRUSH>(h), *brush);
  if (Pen* pen = FindPen(static_cast<HPEN>(h))) return SelectPen(*surface, static_cast<HPEN>(h), *pen);
  return nullptr;
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
  if (Bitmap* bitmap = FindBitmap(static_cast<HBITMAP>(ho))) {
    if (bitmap->stock) return TRUE;
    if (bitmap->selectedInto != nullptr) {
      // The caller is told the deletion succeeded, though the handle stays until LetGo runs.
      // Meanwhile SelectBitmap refuses the bitmap.
      bitmap->deletePending = true;
      return TRUE;
    }
    Remove(ho);
    return TRUE;
  }
  if (Brush* brush = FindBrush(static_cast<HBRUSH>(ho))) return DeleteDrawingTool(ho, *brush);
  if (Pen* pen = FindPen(static_cast<HPEN>(ho))) return DeleteDrawingTool(ho, *pen);
  return FALSE;
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
  Surface* surface = FindSurface(hdc);
  if (surface == nullptr) return CLR_INVALID;
  const COLORREF previous = surface->bkColour;
  // The colour is stored as given, with no masking of its high byte.
  surface->bkColour = color;
  return previous;
}

COLORREF WINAPI GetBkColor(HDC hdc) {
  const Surface* surface = FindSurface(hdc);
  return surface == nullptr ? CLR_INVALID : surface->bkColour;
}

int WINAPI SetBkMode(HDC hdc, int mode) {
  Surface* surface = FindSurface(hdc);
  // Zero reports failure and cannot be confused with either accepted mode, TRANSPARENT (1) or
  // OPAQUE (2). A refused mode leaves the old one in force.
  if (surface == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int previous = surface->bkMode;
  surface->bkMode = mode;
  return previous;
}

int WINAPI GetBkMode(HDC hdc) {
  const Surface* surface = FindSurface(hdc);
  return surface == nullptr ? 0 : surface->bkMode;
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
  Surface* surface = FindSurface(hdc);
  if (surface == nullptr) return CLR_INVALID;
  const COLORREF previous = surface->textColour;
  surface->textColour = color;
  return previous;
}

COLORREF WINAPI GetTextColor(HDC hdc) {
  const Surface* surface = FindSurface(hdc);
  return surface == nullptr ? CLR_INVALID : surface->textColour;
}

int WINAPI SetStretchBltMode(HDC hdc, int mode) {
  Surface* surface = FindSurface(hdc);
  // The accepted modes form one unbroken range, from BLACKONWHITE (1) to HALFTONE (4), so two
  // comparisons cover them and 0 is free to mean failure.
  if (surface == nullptr || mode < BLACKONWHITE || mode > HALFTONE) return 0;
  const int previous = surface->stretchMode;
  surface->stretchMode = mode;
  return previous;
}

int WINAPI GetStretchBltMode(HDC hdc) {
  const Surface* surface = FindSurface(hdc);
  return surface == nullptr ? 0 : surface->stretchMode;
}

namespace tintrail::gdi {

HBITMAP CurrentBitmap(HDC dc) {
  const Surface* surface = FindSurface(dc);
  return surface == nullptr ? nullptr : surface->bitmap;
}

// An unknown handle gives 0, the same answer as a surface whose count is still 0.
uint64_t TransfersInto(HDC dc) {
  const Surface* surface = FindSurface(dc);
  return surface == nullptr ? 0 : surface->transfers;
}

}  // namespace tintrail::gdi
