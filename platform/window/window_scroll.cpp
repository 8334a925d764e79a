// The standard scroll bars of a window (SB_HORZ, SB_VERT) and, for a window that is itself a
// scroll bar, SB_CTL. A new bar has the range 0..0 at position 0. As in Win32, the position is
// kept inside the range.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/window/window_registry.h"

using tintrail::win::detail::ScrollBarState;
using tintrail::win::detail::WindowRecord;
using tintrail::win::detail::WindowRegistry;

namespace {

ScrollBarState* FindBar(HWND hWnd, int nBar) {
  if (nBar != SB_HORZ && nBar != SB_VERT && nBar != SB_CTL) return nullptr;
  WindowRecord* w = WindowRegistry::ForThread().Find(hWnd);
  return w != nullptr ? &w->bars[nBar] : nullptr;
}

}  // namespace

BOOL WINAPI GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos) {
  ScrollBarState* bar = FindBar(hWnd, nBar);
  if (bar == nullptr || lpMinPos == nullptr || lpMaxPos == nullptr) return FALSE;
  *lpMinPos = bar->min;
  *lpMaxPos = bar->max;
  return TRUE;
}

int WINAPI GetScrollPos(HWND hWnd, int nBar) {
  ScrollBarState* bar = FindBar(hWnd, nBar);
  return bar != nullptr ? bar->pos : 0;
}

// Win32 refuses a range whose span exceeds the largest LONG; an inverted one is refused too.
BOOL WINAPI SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL) {
  ScrollBarState* bar = FindBar(hWnd, nBar);
  if (bar == nullptr || nMinPos > nMaxPos ||
      int64_t{nMaxPos} - nMinPos > std::numeric_limits<LONG>::max())
    return FALSE;
  bar->min = nMinPos;
  bar->max = nMaxPos;
  bar->pos = std::clamp(bar->pos, nMinPos, nMaxPos);
  return TRUE;
}

int WINAPI SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL) {
  ScrollBarState* bar = FindBar(hWnd, nBar);
  if (bar == nullptr) return 0;
  const int previous = bar->pos;
  bar->pos = std::clamp(nPos, bar->min, bar->max);
  return previous;
}
