// Window rectangles and visibility. Every window's rectangle is kept in screen coordinates. As
// in Win32, SetWindowPos places a child relative to its parent's client origin (here the
// parent's top-left corner: these windows have no frame), and a move of a window moves its
// children with it.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/window/window_registry.h"

using tintrail::win::detail::NotifyWindowChanged;
using tintrail::win::detail::WindowRecord;
using tintrail::win::detail::WindowRegistry;

namespace {

// Coordinates are summed in 64 bits and pinned to the 32-bit range, so no placement overflows.
LONG Clamp32(int64_t v) {
  return static_cast<LONG>(std::clamp<int64_t>(v, std::numeric_limits<LONG>::min(),
                                               std::numeric_limits<LONG>::max()));
}

void OffsetRect32(RECT& rc, int64_t dx, int64_t dy) {
  rc = RECT{Clamp32(rc.left + dx), Clamp32(rc.top + dy), Clamp32(rc.right + dx),
            Clamp32(rc.bottom + dy)};
}

bool IsSpecialInsertAfter(HWND h) {
  return h == HWND_TOP || h == HWND_BOTTOM || h == HWND_TOPMOST || h == HWND_NOTOPMOST;
}

POINT ParentOrigin(HWND parent) {
  WindowRecord* p = WindowRegistry::ForThread().Find(parent);
  return p != nullptr ? POINT{p->screenRect.left, p->screenRect.top} : POINT{0, 0};
}

void MoveChildren(HWND hWnd, int64_t dx, int64_t dy) {
  auto& registry = WindowRegistry::ForThread();
  for (HWND child : registry.ChildrenOf(hWnd)) {
    WindowRecord* c = registry.Find(child);
    if (c == nullptr) continue;  // a listener destroyed it meanwhile
    OffsetRect32(c->screenRect, dx, dy);
    MoveChildren(child, dx, dy);
    NotifyWindowChanged(child);
  }
}

RECT PlacedRect(const WindowRecord& w, int X, int Y, int cx, int cy, UINT uFlags) {
  RECT rc = w.screenRect;
  if (!(uFlags & SWP_NOMOVE)) {
    const POINT origin = ParentOrigin(w.parent);
    OffsetRect32(rc, int64_t{origin.x} + X - rc.left, int64_t{origin.y} + Y - rc.top);
  }
  if (!(uFlags & SWP_NOSIZE)) {
    // As Win32 does, a negative size is taken as zero.
    rc.right = Clamp32(int64_t{rc.left} + std::max(cx, 0));
    rc.bottom = Clamp32(int64_t{rc.top} + std::max(cy, 0));
  }
  return rc;
}

void ApplyZOrder(WindowRecord& w, HWND hWndInsertAfter) {
  if (hWndInsertAfter == HWND_TOPMOST) w.topmost = true;
  if (hWndInsertAfter == HWND_NOTOPMOST) w.topmost = false;
}

}  // namespace

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
  WindowRecord* w = WindowRegistry::ForThread().Find(hWnd);
  if (w == nullptr || lpRect == nullptr) return FALSE;
  *lpRect = w->screenRect;
  return TRUE;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
  WindowRecord* w = WindowRegistry::ForThread().Find(hWnd);
  if (w == nullptr || lpRect == nullptr) return FALSE;
  const RECT& rc = w->screenRect;
  *lpRect = RECT{0, 0, rc.right - rc.left, rc.bottom - rc.top};
  return TRUE;
}

// There is no stacking order beyond the topmost flag; HWND_TOP, HWND_BOTTOM and a window to
// insert after are accepted and change nothing. With both show and hide flags, show wins.
BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy,
                         UINT uFlags) {
  auto& registry = WindowRegistry::ForThread();
  WindowRecord* w = registry.Find(hWnd);
  if (w == nullptr) return FALSE;
  const bool zorder = !(uFlags & SWP_NOZORDER);
  if (zorder && !IsSpecialInsertAfter(hWndInsertAfter) && registry.Find(hWndInsertAfter) == nullptr)
    return FALSE;

  const RECT before = w->screenRect;
  w->screenRect = PlacedRect(*w, X, Y, cx, cy, uFlags);
  if (zorder) ApplyZOrder(*w, hWndInsertAfter);
  if (uFlags & SWP_SHOWWINDOW)
    w->visible = true;
  else if (uFlags & SWP_HIDEWINDOW)
    w->visible = false;

  const RECT after = w->screenRect;
  if (after.right - after.left != before.right - before.left ||
      after.bottom - after.top != before.bottom - before.top)
    w->surface.Resize(after.right - after.left, after.bottom - after.top);
  NotifyWindowChanged(hWnd);
  if (after.left != before.left || after.top != before.top)
    MoveChildren(hWnd, int64_t{after.left} - before.left, int64_t{after.top} - before.top);
  return TRUE;
}

// The listener hears of a change of visibility only.
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
  WindowRecord* w = WindowRegistry::ForThread().Find(hWnd);
  if (w == nullptr) return FALSE;
  const bool wasVisible = w->visible;
  w->visible = nCmdShow != SW_HIDE;
  if (w->visible != wasVisible) NotifyWindowChanged(hWnd);
  return wasVisible ? TRUE : FALSE;
}

// As in Win32, a window is visible only when it and all its ancestors are.
BOOL WINAPI IsWindowVisible(HWND hWnd) {
  auto& registry = WindowRegistry::ForThread();
  WindowRecord* w = registry.Find(hWnd);
  if (w == nullptr) return FALSE;
  for (; w != nullptr; w = registry.Find(w->parent))
    if (!w->visible) return FALSE;
  return TRUE;
}
