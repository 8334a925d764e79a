// Host-side control of the window system: creating windows, the invalid flag, the virtual
// clock and the pointer that drive hover tracking. Not part of the Win32 surface.
#pragma once

#include <cstdint>

#include "platform/win32api.h"

namespace tintrail::win {

// A new window at screenRect (screen coordinates); a child when parent is not null. proc may
// be null, which gives it DefWindowProcA. Its surface (GetDC) is a colour bitmap of its size.
HWND CreateHostWindow(HWND parent, const RECT& screenRect, WNDPROC proc);
BOOL DestroyHostWindow(HWND hWnd);

// The invalid flag that InvalidateRect sets; the host clears it when it has painted.
bool IsInvalid(HWND hWnd);
void Validate(HWND hWnd);
// How many InvalidateRect calls the window has received, and with bErase set.
uint64_t InvalidateCount(HWND hWnd);
uint64_t EraseRequestCount(HWND hWnd);

// What a host hears about one of its windows as it happens (a recording host prints it, a
// desktop host repaints or moves its own widget).
class WindowListener {
 public:
  virtual ~WindowListener() = default;
  virtual void OnInvalidate(HWND /*hWnd*/, BOOL /*bErase*/) {}
  // After SetWindowPos, ShowWindow or a parent change: the new screen rectangle and state.
  virtual void OnWindowChanged(HWND /*hWnd*/, const RECT& /*screenRect*/, bool /*visible*/,
                               bool /*topmost*/, HWND /*parent*/) {}
};
// One listener a window; null removes it. The listener must outlive its registration.
void SetWindowListener(HWND hWnd, WindowListener* listener);

// The clock that paces hover tracking, in milliseconds. Tests and scripts advance it by hand;
// a desktop host advances it from a real timer. Advancing delivers every WM_MOUSEHOVER whose
// time has come, with the pointer at rest over the tracked window's client area.
uint32_t Now();
void AdvanceClock(uint32_t ms);
// The pointer's position in screen coordinates; a move restarts the rest time of hover
// tracking. It starts at (0, 0).
void SetPointerPos(LONG x, LONG y);
POINT PointerPos();

}  // namespace tintrail::win
