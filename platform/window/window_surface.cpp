/*
 * Pairs a memory surface with a bitmap that Resize replaces, keeping the bitmap it came with for
 * the destructor to select back.
 */
#include "platform/window/window_surface.h"

#include "platform/raster/gdi_host.h"

namespace tintrail::win::detail {

WindowSurface::WindowSurface(int width, int height)
    : m_dc(CreateCompatibleDC(gdi::ScreenDC())) {
  Resize(width, height);
}

WindowSurface::~WindowSurface() {
  if (m_firstBitmap != nullptr) SelectObject(m_dc, m_firstBitmap);
  if (m_bitmap != nullptr) DeleteObject(m_bitmap);
  if (m_dc != nullptr) DeleteDC(m_dc);
}

void WindowSurface::Resize(int width, int height) {
  if (m_dc == nullptr) return;
  // An empty window keeps the surface's own bitmap: a zero-sized bitmap cannot hold a pixel.
  HBITMAP fresh = (width > 0 && height > 0)
                      ? CreateCompatibleBitmap(gdi::ScreenDC(), width, height)
                      : nullptr;
  if (fresh == nullptr && m_bitmap == nullptr) return;
  // The new bitmap goes in before the old one is deleted, because a bitmap still selected into a
  // surface must not be deleted.
  HGDIOBJ previous = SelectObject(m_dc, fresh != nullptr ? fresh : m_firstBitmap);
  // Only the first swap returns the surface's own bitmap.
  if (m_firstBitmap == nullptr) m_firstBitmap = previous;
  if (m_bitmap != nullptr) DeleteObject(m_bitmap);
  m_bitmap = fresh;
}

}  // namespace tintrail::win::detail
