// Hover tracking on the virtual clock. A request waits until the pointer has rested over the
// tracked window's client area for the requested time, counted from the request or from the
// pointer's last move, whichever is later; then one WM_MOUSEHOVER is sent and the request is
// used up. The pointer leaving the window does not cancel a request: it fires once the pointer
// is back and has rested. The clock and the pointer belong to the calling thread, as its
// windows do.
#include <algorithm>
#include <optional>

#include "platform/window/window_registry.h"

using tintrail::win::detail::HoverRequest;
using tintrail::win::detail::WindowRecord;
using tintrail::win::detail::WindowRegistry;

namespace {

// The system's default hover time, which HOVER_DEFAULT stands for.
constexpr uint32_t kDefaultHoverTime = 400;
// Win32 timers never run faster than USER_TIMER_MINIMUM; the same floor keeps a chain of
// zero-time requests from firing without end within one advance of the clock.
constexpr uint32_t kMinimumHoverTime = 10;

struct PointerClock {
  uint32_t now = 0;
  POINT pointer{0, 0};
  uint32_t lastMove = 0;
};

PointerClock& Clock() {
  thread_local PointerClock clock;
  return clock;
}

bool PointerOver(HWND hWnd, const RECT& rc) {
  const POINT p = Clock().pointer;
  return p.x >= rc.left && p.x < rc.right && p.y >= rc.top && p.y < rc.bottom &&
         IsWindowVisible(hWnd);
}

// Milliseconds until the request fires if the pointer stays at rest.
uint32_t Remaining(const HoverRequest& r) {
  const PointerClock& c = Clock();
  const uint32_t rest = std::min(c.now - r.requestedAt, c.now - c.lastMove);
  return rest >= r.hoverTime ? 0 : r.hoverTime - rest;
}

struct Due {
  HWND hWnd;
  uint32_t wait;
};

// The request that fires first; on a tie, the window created first.
std::optional<Due> NextDue() {
  auto& registry = WindowRegistry::ForThread();
  std::optional<Due> next;
  for (HWND h : registry.All()) {
    WindowRecord* w = registry.Find(h);
    if (!w->hover || !PointerOver(h, w->screenRect)) continue;
    const uint32_t wait = Remaining(*w->hover);
    if (!next || wait < next->wait) next = Due{h, wait};
  }
  return next;
}

void DeliverHover(HWND hWnd) {
  WindowRecord* w = WindowRegistry::ForThread().Find(hWnd);
  w->hover.reset();
  const POINT p = Clock().pointer;
  const auto x = static_cast<WORD>(p.x - w->screenRect.left);
  const auto y = static_cast<WORD>(p.y - w->screenRect.top);
  const auto lParam = static_cast<LPARAM>(static_cast<DWORD>(x) | (static_cast<DWORD>(y) << 16));
  SendMessageA(hWnd, WM_MOUSEHOVER, 0, lParam);
}

}  // namespace

// Only TME_HOVER and its cancellation are supported; a request for anything else fails.
BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack) {
  if (lpEventTrack == nullptr || lpEventTrack->cbSize != sizeof(TRACKMOUSEEVENT)) return FALSE;
  const DWORD flags = lpEventTrack->dwFlags;
  if (flags & ~static_cast<DWORD>(TME_HOVER | TME_CANCEL)) return FALSE;
  WindowRecord* w = WindowRegistry::ForThread().Find(lpEventTrack->hwndTrack);
  if (w == nullptr) return FALSE;
  if (!(flags & TME_HOVER)) return TRUE;
  if (flags & TME_CANCEL) {
    w->hover.reset();
    return TRUE;
  }
  const DWORD asked = lpEventTrack->dwHoverTime;
  const uint32_t hoverTime = asked == HOVER_DEFAULT ? kDefaultHoverTime : asked;
  w->hover = HoverRequest{std::max(hoverTime, kMinimumHoverTime), Clock().now};
  return TRUE;
}

namespace tintrail::win {

uint32_t Now() { return Clock().now; }

// Time moves to each due request in turn, so a handler that asks again inside an advance sees
// the clock at the moment of its notification and its next request counts from there.
void AdvanceClock(uint32_t ms) {
  uint32_t left = ms;
  for (;;) {
    const std::optional<Due> next = NextDue();
    if (!next || next->wait > left) break;
    Clock().now += next->wait;
    left -= next->wait;
    DeliverHover(next->hWnd);
  }
  Clock().now += left;
}

void SetPointerPos(LONG x, LONG y) {
  PointerClock& c = Clock();
  if (c.pointer.x == x && c.pointer.y == y) return;
  c.pointer = POINT{x, y};
  c.lastMove = c.now;
}

POINT PointerPos() { return Clock().pointer; }

}  // namespace tintrail::win
