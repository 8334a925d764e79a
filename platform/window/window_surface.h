// A window's own drawing surface: a memory surface compatible with the screen holding a colour
// bitmap of the window's client size. It lives as long as the window and keeps its state
// between paints, as a class device context does.
#pragma once

#include "platform/win32api.h"

namespace tintrail::win::detail {

class WindowSurface {
 public:
  WindowSurface(int width, int height);
  ~WindowSurface();
  WindowSurface(const WindowSurface&) = delete;
  WindowSurface& operator=(const WindowSurface&) = delete;

  HDC Dc() const { return m_dc; }
  // A new bitmap of the new size replaces the old one; the old pixels are not kept.
  void Resize(int width, int height);

 private:
  HDC m_dc = nullptr;
  HBITMAP m_bitmap = nullptr;       // ours, selected into m_dc; null for an empty size
  HGDIOBJ m_firstBitmap = nullptr;  // the surface's own bitmap, selected back before deleting
};

}  // namespace tintrail::win::detail
