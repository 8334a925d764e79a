// The entry of every window procedure of ours.
//
// A window procedure is called by the system's code (SendMessage, DispatchMessage,
// CallWindowProc). An exception cannot pass back through those frames: on 32-bit Windows the
// unwinder cannot walk them at all and the host process ends. So what a procedure's body throws
// stops at the procedure's own entry, and the message is answered as the window's default
// procedure answers it, which also keeps the system's bookkeeping right (a WM_PAINT validates
// the window, a WM_NCCREATE lets the window be made).
#pragma once

#include <utility>

#include "platform/win32api.h"

namespace tintrail {

// The answer of body, or, when body throws, of fallback (DefWindowProc, or DefSubclassProc in
// a subclass procedure) for the same message.
template <class Body>
LRESULT AnswerMessage(WNDPROC fallback, HWND window, UINT msg, WPARAM wParam, LPARAM lParam,
                      Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    return fallback(window, msg, wParam, lParam);
  }
}

}  // namespace tintrail
