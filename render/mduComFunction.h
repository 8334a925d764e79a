// Drawing functions shared by the paint steps.
#pragma once

#include "platform/win32api.h"

namespace tintrail::mduComFunction {

void DrawFrameStyle(HDC dc, const RECT& rc, LONG style, COLORREF color);
HBRUSH MakeBrush(COLORREF color, UINT style, ULONG_PTR hatch);
void FillRectColor(HDC dc, const RECT& rc, COLORREF color);

}  // namespace tintrail::mduComFunction
