// The user-interface drawings: DrawEdge and DrawFocusRect.
#include "platform/gdi_host.h"
#include "platform/gdi_paint.h"

using namespace tintrail::gdi::detail;

namespace {

// One ring of an edge: its top-left and bottom-right colours.
struct Ring {
  int topLeft;
  int bottomRight;
};

// The outer and inner rings are chosen independently from their own bits. EDGE_ETCHED, which
// combines a sunken outer with a raised inner ring, therefore gets shadow then highlight at the
// top left, which reads as a groove.
Ring OuterRing(UINT edge) {
  if (edge & BDR_RAISEDOUTER) return Ring{COLOR_3DLIGHT, COLOR_3DDKSHADOW};
  return Ring{COLOR_3DSHADOW, COLOR_3DHIGHLIGHT};
}

Ring InnerRing(UINT edge) {
  if (edge & BDR_RAISEDINNER) return Ring{COLOR_3DHIGHLIGHT, COLOR_3DSHADOW};
  return Ring{COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

// The top and left strips stop one pixel short, and the bottom and right strips run full length,
// so the top-right and bottom-left corners take the bottom-right colour. For a rectangle from 0 to
// 10, the top strip covers x 0 to 8 and the bottom strip x 0 to 9.
void DrawRing(Bitmap& bitmap, const RECT& rc, Ring ring) {
  if (rc.right <= rc.left || rc.bottom <= rc.top) return;
  const COLORREF tl = GetSysColor(ring.topLeft);
  const COLORREF br = GetSysColor(ring.bottomRight);
  FillSolid(bitmap, RECT{rc.left, rc.top, rc.right - 1, rc.top + 1}, tl);
  FillSolid(bitmap, RECT{rc.left, rc.top, rc.left + 1, rc.bottom - 1}, tl);
  FillSolid(bitmap, RECT{rc.left, rc.bottom - 1, rc.right, rc.bottom}, br);
  FillSolid(bitmap, RECT{rc.right - 1, rc.top, rc.right, rc.bottom}, br);
}

// The dots of a focus rectangle: every other pixel, in a checkerboard.
constexpr uint8_t kFocusDots[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

}  // namespace

BOOL WINAPI DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags) {
  Surface* surface = FindSurface(hdc);
  if (surface == nullptr || qrc == nullptr) return FALSE;
  Bitmap* bitmap = TargetOf(*surface);
  if (bitmap == nullptr || (grfFlags & BF_RECT) != BF_RECT) return TRUE;
  const RECT outer = *qrc;
  // A 2 x 2 rectangle at the origin gives an inner rectangle from 1 to 1, which DrawRing skips as
  // empty.
  const RECT inner{outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1};
  DrawRing(*bitmap, outer, OuterRing(edge));
  DrawRing(*bitmap, inner, InnerRing(edge));
  return TRUE;
}

BOOL WINAPI DrawFocusRect(HDC hDC, const RECT* lprc) {
  Surface* surface = FindSurface(hDC);
  if (surface == nullptr || lprc == nullptr) return FALSE;
  Bitmap* bitmap = TargetOf(*surface);
  const RECT rc = *lprc;
  if (bitmap == nullptr || rc.right <= rc.left || rc.bottom <= rc.top) return TRUE;
  InvertPattern(*bitmap, RECT{rc.left, rc.top, rc.right, rc.top + 1}, kFocusDots);
  InvertPattern(*bitmap, RECT{rc.left, rc.bottom - 1, rc.right, rc.bottom}, kFocusDots);
  // The columns leave out the first and last rows, which the strips above have already inverted;
  // inverting a corner pixel again would restore it and lose its dot.
  InvertPattern(*bitmap, RECT{rc.left, rc.top + 1, rc.left + 1, rc.bottom - 1}, kFocusDots);
  InvertPattern(*bitmap, RECT{rc.right - 1, rc.top + 1, rc.right, rc.bottom - 1}, kFocusDots);
  return TRUE;
}
