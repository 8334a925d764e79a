// Rectangle helpers shared by every geometric computation of the control. They are inline: the
// layout and every drawing routine call them many times, and a rectangle made out of line comes
// back through memory in wider loads than the stores that wrote it.
#pragma once

#include "platform/win32api.h"

namespace tintrail::mduComRect {

inline bool RectIsEmpty(const RECT& rc) { return rc.left >= rc.right || rc.top >= rc.bottom; }

inline RECT RectMake(LONG left, LONG top, LONG right, LONG bottom) {
  const RECT rc{left, top, right, bottom};
  return RectIsEmpty(rc) ? RECT{0, 0, 0, 0} : rc;
}

inline void RectInflate(RECT& rc, LONG dl, LONG dt, LONG dr, LONG db) {
  rc.left -= dl;
  rc.top -= dt;
  rc.right += dr;
  rc.bottom += db;
  if (RectIsEmpty(rc)) rc = RECT{0, 0, 0, 0};
}

inline LONG RectHeight(const RECT& rc) { return rc.bottom - rc.top; }

inline LONG RectWidth(const RECT& rc) { return rc.right - rc.left; }

inline bool RectEqual(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline bool RectContains(const RECT& rc, LONG x, LONG y) {
  if (RectIsEmpty(rc)) return false;
  if (x < rc.left || x > rc.right) return false;
  return y >= rc.top && y <= rc.bottom;
}

}  // namespace tintrail::mduComRect
