// Rectangle helpers shared by every geometric computation of the control.
#pragma once

#include "platform/win32api.h"

namespace tintrail::mduComRect {

bool RectIsEmpty(const RECT& rc);
RECT RectMake(LONG left, LONG top, LONG right, LONG bottom);
void RectInflate(RECT& rc, LONG dl, LONG dt, LONG dr, LONG db);
LONG RectHeight(const RECT& rc);
LONG RectWidth(const RECT& rc);
bool RectEqual(const RECT& a, const RECT& b);
bool RectContains(const RECT& rc, LONG x, LONG y);

}  // namespace tintrail::mduComRect
