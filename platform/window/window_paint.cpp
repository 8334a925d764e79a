// The window's surface and its invalid flag. The flag stands for the whole window: the
// rectangle given to InvalidateRect is not kept, since the control always repaints all of it.
#include "platform/raster/gdi_host.h"
#include "platform/window/window_registry.h"

using tintrail::win::detail::WindowRecord;
using tintrail::win::detail::WindowRegistry;

HDC WINAPI GetDC(HWND hWnd) {
  if (hWnd == nullptr) return tintrail::gdi::ScreenDC();
  WindowRecord* w = WindowRegistry::ForThread().Find(hWnd);
  return w != nullptr ? w->surface.Dc() : nullptr;
}

// The window keeps its surface for its whole life, so releasing only says whether the pair
// belongs together.
int WINAPI ReleaseDC(HWND hWnd, HDC hDC) {
  if (hDC == nullptr) return 0;
  if (hWnd == nullptr) return hDC == tintrail::gdi::ScreenDC() ? 1 : 0;
  WindowRecord* w = WindowRegistry::ForThread().Find(hWnd);
  return w != nullptr && w->surface.Dc() == hDC ? 1 : 0;
}

BOOL WINAPI InvalidateRect(HWND hWnd, const RECT*, BOOL bErase) {
  WindowRecord* w = WindowRegistry::ForThread().Find(hWnd);
  if (w == nullptr) return FALSE;
  w->invalid = true;
  ++w->invalidateCount;
  if (bErase) ++w->eraseRequestCount;
  if (w->listener != nullptr) w->listener->OnInvalidate(hWnd, bErase);
  return TRUE;
}

namespace tintrail::win {

bool IsInvalid(HWND hWnd) {
  detail::WindowRecord* w = detail::WindowRegistry::ForThread().Find(hWnd);
  return w != nullptr && w->invalid;
}

void Validate(HWND hWnd) {
  if (detail::WindowRecord* w = detail::WindowRegistry::ForThread().Find(hWnd)) w->invalid = false;
}

uint64_t InvalidateCount(HWND hWnd) {
  detail::WindowRecord* w = detail::WindowRegistry::ForThread().Find(hWnd);
  return w != nullptr ? w->invalidateCount : 0;
}

uint64_t EraseRequestCount(HWND hWnd) {
  detail::WindowRecord* w = detail::WindowRegistry::ForThread().Find(hWnd);
  return w != nullptr ? w->eraseRequestCount : 0;
}

}  // namespace tintrail::win
