// Calling window procedures.
#include "platform/window/window_registry.h"

using tintrail::win::detail::WindowRecord;
using tintrail::win::detail::WindowRegistry;

LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam,
                               LPARAM lParam) {
  if (lpPrevWndFunc == nullptr) return 0;
  return lpPrevWndFunc(hWnd, Msg, wParam, lParam);
}

LRESULT WINAPI DefWindowProcA(HWND, UINT, WPARAM, LPARAM) { return 0; }

// The procedure is read before the call, so a procedure that destroys its own window or
// replaces itself while it runs leaves nothing dangling here.
LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = WindowRegistry::ForThread().Find(hWnd);
  if (w == nullptr) return 0;
  WNDPROC proc = w->proc;
  return proc(hWnd, Msg, wParam, lParam);
}
