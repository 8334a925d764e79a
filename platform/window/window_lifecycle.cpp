// Creating and destroying windows, and the two window longs: the procedure and the parent.
#include <algorithm>

#include "platform/window/window_registry.h"

using tintrail::win::detail::NotifyWindowChanged;
using tintrail::win::detail::WindowRecord;
using tintrail::win::detail::WindowRegistry;

namespace {

// On 64-bit a procedure address or a handle does not in general fit the 32-bit LONG of
// GetWindowLongA and SetWindowLongA, so 64-bit Windows refuses both indices there (the call
// returns 0 and changes nothing) and code must use the LONG_PTR forms. On 32-bit the two forms
// are one.
constexpr bool kPointerFitsLong = sizeof(LONG_PTR) == sizeof(LONG);

bool RefusedIn32Bits(int nIndex) {
  return !kPointerFitsLong && (nIndex == GWL_WNDPROC || nIndex == GWL_HWNDPARENT);
}

bool IsSelfOrAncestor(HWND candidate, HWND of) {
  auto& registry = WindowRegistry::ForThread();
  for (HWND h = of; h != nullptr;) {
    if (h == candidate) return true;
    WindowRecord* w = registry.Find(h);
    h = w != nullptr ? w->parent : nullptr;
  }
  return false;
}

LONG_PTR SetProc(WindowRecord& w, LONG_PTR value) {
  // A null procedure would leave the window nothing to call; refuse it and keep the old one.
  if (value == 0) return 0;
  const LONG_PTR previous = reinterpret_cast<LONG_PTR>(w.proc);
  w.proc = reinterpret_cast<WNDPROC>(value);
  return previous;
}

LONG_PTR SetParentWindow(WindowRecord& w, LONG_PTR value) {
  HWND parent = reinterpret_cast<HWND>(value);
  if (parent != nullptr &&
      (WindowRegistry::ForThread().Find(parent) == nullptr || IsSelfOrAncestor(w.handle, parent)))
    return 0;
  // The window keeps its place on the screen; only what it belongs to changes.
  const LONG_PTR previous = reinterpret_cast<LONG_PTR>(w.parent);
  if (parent == w.parent) return previous;
  WindowRegistry::ForThread().SetParent(w, parent);
  NotifyWindowChanged(w.handle);
  return previous;
}

}  // namespace

namespace tintrail::win {

HWND CreateHostWindow(HWND parent, const RECT& screenRect, WNDPROC proc) {
  auto& registry = detail::WindowRegistry::ForThread();
  if (parent != nullptr && registry.Find(parent) == nullptr) return nullptr;
  RECT rc = screenRect;
  rc.right = std::max(rc.right, rc.left);
  rc.bottom = std::max(rc.bottom, rc.top);
  detail::WindowRecord* w = registry.Add(parent, rc, proc);
  return w != nullptr ? w->handle : nullptr;
}

// As DestroyWindow does, the children go first.
BOOL DestroyHostWindow(HWND hWnd) {
  auto& registry = detail::WindowRegistry::ForThread();
  if (registry.Find(hWnd) == nullptr) return FALSE;
  for (HWND child : registry.ChildrenOf(hWnd)) DestroyHostWindow(child);
  registry.Remove(hWnd);
  return TRUE;
}

void SetWindowListener(HWND hWnd, WindowListener* listener) {
  if (detail::WindowRecord* w = detail::WindowRegistry::ForThread().Find(hWnd))
    w->listener = listener;
}

}  // namespace tintrail::win

BOOL WINAPI IsWindow(HWND hWnd) {
  return WindowRegistry::ForThread().Find(hWnd) != nullptr ? TRUE : FALSE;
}

HWND WINAPI GetParent(HWND hWnd) {
  WindowRecord* w = WindowRegistry::ForThread().Find(hWnd);
  return w != nullptr ? w->parent : nullptr;
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex) {
  WindowRecord* w = WindowRegistry::ForThread().Find(hWnd);
  if (w == nullptr) return 0;
  switch (nIndex) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HWNDPARENT:
      return reinterpret_cast<LONG_PTR>(w->parent);
    default:
      return 0;
  }
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  WindowRecord* w = WindowRegistry::ForThread().Find(hWnd);
  if (w == nullptr) return 0;
  switch (nIndex) {
    case GWLP_WNDPROC:
      return SetProc(*w, dwNewLong);
    case GWLP_HWNDPARENT:
      return SetParentWindow(*w, dwNewLong);
    default:
      return 0;
  }
}

LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex) {
  if (RefusedIn32Bits(nIndex)) return 0;
  return static_cast<LONG>(GetWindowLongPtrA(hWnd, nIndex));
}

LONG WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong) {
  if (RefusedIn32Bits(nIndex)) return 0;
  return static_cast<LONG>(SetWindowLongPtrA(hWnd, nIndex, dwNewLong));
}
