// The windows of the calling thread, found by handle. A handle is a number that is never given
// out twice in the process, so a stale handle is simply not found and never dereferenced.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/win32api.h"
#include "platform/window/window_host.h"
#include "platform/window/window_surface.h"

namespace tintrail::win::detail {

struct ScrollBarState {
  int min = 0;
  int max = 0;
  int pos = 0;
};

struct HoverRequest {
  uint32_t hoverTime = 0;    // milliseconds of rest asked for
  uint32_t requestedAt = 0;  // clock time of the request
};

struct WindowRecord {
  // rc must be normalized (right >= left, bottom >= top).
  WindowRecord(HWND h, HWND p, const RECT& rc, WNDPROC wp);

  HWND handle;
  HWND parent;  // null for a window of the desktop
  RECT screenRect;
  WNDPROC proc;
  bool visible = true;
  bool topmost = false;
  WindowSurface surface;
  bool invalid = false;
  uint64_t invalidateCount = 0;
  uint64_t eraseRequestCount = 0;
  WindowListener* listener = nullptr;
  ScrollBarState bars[3];  // SB_HORZ, SB_VERT, SB_CTL
  std::optional<HoverRequest> hover;
};

class WindowRegistry {
 public:
  // The registry of the calling thread: a window belongs to the thread that created it.
  static WindowRegistry& ForThread();

  // Null when hWnd is not a live window of this thread.
  WindowRecord* Find(HWND hWnd);
  // Null when the process has run out of handles.
  WindowRecord* Add(HWND parent, const RECT& screenRect, WNDPROC proc);
  void Remove(HWND hWnd);
  // Gives the window another parent; the registry keeps each window's children at hand, so
  // finding them costs the same however many windows there are.
  void SetParent(WindowRecord& w, HWND parent);
  // The children in creation order.
  std::vector<HWND> ChildrenOf(HWND hWnd) const;
  // Every live window, in creation order.
  std::vector<HWND> All() const;

 private:
  // The two windows found last: a control works with its own window and its hint's, so most
  // lookups need no search. A removed window leaves them at once.
  struct Found {
    uintptr_t key = 0;
    WindowRecord* record = nullptr;
  };
  Found m_recent[2];
  std::map<uintptr_t, std::unique_ptr<WindowRecord>> m_windows;
  // Handles grow with each new window, so a set of them is in creation order.
  std::map<uintptr_t, std::set<uintptr_t>> m_children;
};

// Tells the window's listener its current rectangle and its own visibility flag.
void NotifyWindowChanged(HWND hWnd);

}  // namespace tintrail::win::detail
