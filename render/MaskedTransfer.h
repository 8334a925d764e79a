// The transfer with a transparent colour that the pick drawing and its recolouring share.
#pragma once

#include "platform/win32api.h"

namespace tintrail::render {

// Copies the w by h pixels of source to target at (x, y), except those equal to key, which
// leave target as it is. Made of blits only: a monochrome mask M of the key pixels, its
// inverse N, source blackened where transparent (SRCAND with N), a colour copy C of M that
// blackens target where opaque (SRCAND), then source into that hole (SRCPAINT). source must be
// a fresh surface (background colour white, text colour black); its pixels are changed.
void MaskedTransfer(HDC target, int x, int y, HDC source, int w, int h, COLORREF key);

}  // namespace tintrail::render
