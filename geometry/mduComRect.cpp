/*
 * Rectangle arithmetic in which making or resizing a rectangle to no area yields (0, 0, 0, 0).
 */
#include "geometry/mduComRect.h"

namespace tintrail::mduComRect {

bool RectIsEmpty(const RECT& rc) { return rc.left >= rc.right || rc.top >= rc.bottom; }

RECT RectMake(LONG left, LONG top, LONG right, LONG bottom) {
  RECT rc{left, top, right, bottom};
  if (RectIsEmpty(rc)) rc = RECT{0, 0, 0, 0};
  return rc;
}

// Negative amounts shrink: (0, 0, 4, 4) with -2 on every side becomes all zeros.
void RectInflate(RECT& rc, LONG dl, LONG dt, LONG dr, LONG db) {
  rc.left -= dl;
  rc.top -= dt;
  rc.right += dr;
  rc.bottom += db;
  if (RectIsEmpty(rc)) rc = RECT{0, 0, 0, 0};
}

LONG RectHeight(const RECT& rc) { return rc.bottom - rc.top; }

LONG RectWidth(const RECT& rc) { return rc.right - rc.left; }

bool RectEqual(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool RectContains(const RECT& rc, LONG x, LONG y) {
  if (RectIsEmpty(rc)) return false;
  // The right and bottom edges count as inside: x = 10 hits a rectangle from 0 to 10.
  if (x < rc.left || x > rc.right) return false;
  return y >= rc.top && y <= rc.bottom;
}

}  // namespace tintrail::mduComRect
