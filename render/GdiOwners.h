// Owners for the handles of the drawing layer, so that every object a routine creates is
// deleted and every selection or state change is undone on every path. Members are declared in
// the order the objects are made, so the destructors select back before they delete.
#pragma once

#include "platform/win32api.h"

namespace tintrail::render {

// A drawing object (bitmap, brush, pen) deleted with its owner. Null stays null.
template <class Handle>
class GdiObject {
 public:
  explicit GdiObject(Handle handle = nullptr) : m_handle(handle) {}
  ~GdiObject() {
    if (m_handle != nullptr) DeleteObject(m_handle);
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  Handle get() const { return m_handle; }
  void reset(Handle handle) {
    if (m_handle != nullptr) DeleteObject(m_handle);
    m_handle = handle;
  }

 private:
  Handle m_handle;
};

// A memory surface compatible with reference (the screen for null), deleted with its owner.
class MemoryDC {
 public:
  explicit MemoryDC(HDC reference) : m_dc(CreateCompatibleDC(reference)) {}
  // No surface at all.
  MemoryDC() : m_dc(nullptr) {}
  ~MemoryDC() {
    if (m_dc != nullptr) DeleteDC(m_dc);
  }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;

  HDC get() const { return m_dc; }

 private:
  HDC m_dc;
};

// Selects object into dc and selects the previous object back when destroyed, or earlier with
// Restore. Nothing is selected when either handle is null.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object)
      : m_dc(dc),
        m_previous(dc != nullptr && object != nullptr ? SelectObject(dc, object) : nullptr) {}
  ~Selection() { Restore(); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

  void Restore() {
    if (m_previous != nullptr) SelectObject(m_dc, m_previous);
    m_previous = nullptr;
  }

 private:
  HDC m_dc;
  HGDIOBJ m_previous;
};

// Sets one state value of a surface (through a Set… call that returns the previous value) and
// sets the previous value back when destroyed.
template <auto Setter, class Value>
class SurfaceSetting {
 public:
  SurfaceSetting(HDC dc, Value value) : m_dc(dc), m_previous(Setter(dc, value)) {}
  ~SurfaceSetting() { Setter(m_dc, m_previous); }
  SurfaceSetting(const SurfaceSetting&) = delete;
  SurfaceSetting& operator=(const SurfaceSetting&) = delete;

 private:
  HDC m_dc;
  Value m_previous;
};

using BkColorSetting = SurfaceSetting<&SetBkColor, COLORREF>;
using BkModeSetting = SurfaceSetting<&SetBkMode, int>;
using StretchModeSetting = SurfaceSetting<&SetStretchBltMode, int>;

// A memory surface with a bitmap of its own selected into it: on destruction the previous
// bitmap is selected back, then the bitmap and the surface are deleted.
class BitmapSurface {
 public:
  // A surface compatible with reference, holding a bitmap compatible with reference.
  static BitmapSurface Compatible(HDC reference, int width, int height) {
    return BitmapSurface(reference, CreateCompatibleBitmap(reference, width, height));
  }
  // A surface compatible with reference, holding a monochrome bitmap without initial bits.
  static BitmapSurface Monochrome(HDC reference, int width, int height) {
    return BitmapSurface(reference, CreateBitmap(width, height, 1, 1, nullptr));
  }

  // No surface and no bitmap, for a size with nothing to hold.
  static BitmapSurface None() { return BitmapSurface(); }

  HDC dc() const { return m_dc.get(); }
  HBITMAP bitmap() const { return m_bitmap.get(); }
  // Selects the previous bitmap back early, so the bitmap can go elsewhere; it stays owned.
  HBITMAP Unselect() {
    m_selection.Restore();
    return m_bitmap.get();
  }

 private:
  BitmapSurface(HDC reference, HBITMAP bitmap)
      : m_dc(reference), m_bitmap(bitmap), m_selection(m_dc.get(), bitmap) {}
  BitmapSurface() : m_selection(nullptr, nullptr) {}

  MemoryDC m_dc;
  GdiObject<HBITMAP> m_bitmap;
  Selection m_selection;
};

}  // namespace tintrail::render
