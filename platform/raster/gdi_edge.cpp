// The user-interface drawings: DrawEdge and DrawFocusRect.
//
// Both are drawn as GDI draws them, with 1-pixel lines that stop short of their end points.
// That is what gives their corner pixels, and what they draw for rectangles of one to four
// pixels or inverted ones, which the conformance run pinned.
#include <algorithm>

#include "platform/raster/gdi_host.h"
#include "platform/raster/gdi_line.h"
#include "platform/raster/gdi_paint.h"
#include "platform/raster/gdi_rops.h"

using namespace tintrail::gdi::detail;

namespace {

// One ring of an edge: the system colours of its top-left and bottom-right halves.
struct Ring {
  int topLeft;
  int bottomRight;
};

Ring OuterRing(UINT edge) {
  if (edge & BDR_RAISEDOUTER) return Ring{COLOR_3DLIGHT, COLOR_3DDKSHADOW};
  if (edge & BDR_SUNKENOUTER) return Ring{COLOR_3DSHADOW, COLOR_3DHIGHLIGHT};
  return Ring{-1, -1};
}

Ring InnerRing(UINT edge) {
  if (edge & BDR_RAISEDINNER) return Ring{COLOR_3DHIGHLIGHT, COLOR_3DSHADOW};
  if (edge & BDR_SUNKENINNER) return Ring{COLOR_3DDKSHADOW, COLOR_3DLIGHT};
  return Ring{-1, -1};
}

void Line(Bitmap& bitmap, uint32_t value, POINT from, POINT to) {
  DrawLinePixels(bitmap, from, to, value);
}

// Draws one ring along the inside of rc on the sides in flags: the left and top lines in the
// top-left colour, then the right and bottom lines in the bottom-right colour over them.
void DrawRing(const Surface& surface, Bitmap& bitmap, const RECT& rc, Ring ring, UINT flags) {
  if (ring.topLeft < 0) return;
  const uint32_t tl = PenPixelOf(bitmap, GetSysColor(ring.topLeft), surface.bkColour);
  const uint32_t br = PenPixelOf(bitmap, GetSysColor(ring.bottomRight), surface.bkColour);
  if (flags & BF_LEFT) Line(bitmap, tl, {rc.left, rc.top}, {rc.left, rc.bottom});
  if (flags & BF_TOP) Line(bitmap, tl, {rc.left, rc.top}, {rc.right, rc.top});
  if (flags & BF_RIGHT) Line(bitmap, br, {rc.right - 1, rc.top}, {rc.right - 1, rc.bottom});
  if (flags & BF_BOTTOM) Line(bitmap, br, {rc.left, rc.bottom - 1}, {rc.right, rc.bottom - 1});
}

// The inner ring runs one pixel inside the outer one, on the sides that are drawn.
RECT InsideRing(const RECT& rc, UINT flags) {
  return RECT{rc.left + ((flags & BF_LEFT) ? 1 : 0), rc.top + ((flags & BF_TOP) ? 1 : 0),
              rc.right - ((flags & BF_RIGHT) ? 1 : 0), rc.bottom - ((flags & BF_BOTTOM) ? 1 : 0)};
}

// Inverts every other pixel of one side of an outline, clipped to the bitmap: along the row y
// (or the column x) from lo to hi, the pixels whose coordinate has the parity of phase.
template <class T>
void InvertEveryOther(Bitmap& bitmap, Axis axis, int64_t across, int64_t lo, int64_t hi,
                      int64_t phase) {
  constexpr T full = FullOf<T>();
  const int64_t limit = axis == Axis::Horizontal ? bitmap.width : bitmap.height;
  const int64_t acrossLimit = axis == Axis::Horizontal ? bitmap.height : bitmap.width;
  if (across < 0 || across >= acrossLimit) return;
  lo = std::max<int64_t>(lo, 0);
  hi = std::min<int64_t>(hi, limit - 1);
  if (((lo ^ phase) & 1) != 0) ++lo;
  if (axis == Axis::Horizontal) {
    T* row = bitmap.RowOf<T>(static_cast<int>(across));
    for (int64_t x = lo; x <= hi; x += 2) row[x] ^= full;
    return;
  }
  for (int64_t y = lo; y <= hi; y += 2) bitmap.RowOf<T>(static_cast<int>(y))[across] ^= full;
}

// The focus rectangle's outline, walked clockwise from its top-right pixel; every other pixel
// along the walk is inverted, starting with the first. Each side is a straight run of the walk
// from its corner up to, not including, the next corner; a pixel of a run is inverted when its
// distance from the run's corner has the parity of the walk's step there. Inversions commute,
// so the sides are drawn as spans, and where they cross (a rectangle one pixel wide) twice.
template <class T>
void InvertDottedOutline(Bitmap& bitmap, const RECT& rc) {
  const int64_t l = rc.left, t = rc.top, r = int64_t{rc.right} - 1, b = int64_t{rc.bottom} - 1;
  const int64_t w = r - l, h = b - t;  // the steps of the horizontal and of the vertical runs
  // Down the right side from (r, t), then left along the bottom from (r, b), up the left side
  // from (l, b) and right along the top from (l, t); the walk has made 0, h, h + w and 2h + w
  // steps at the four corners.
  InvertEveryOther<T>(bitmap, Axis::Vertical, r, t, b - 1, t);
  InvertEveryOther<T>(bitmap, Axis::Horizontal, b, l + 1, r, r + h);
  InvertEveryOther<T>(bitmap, Axis::Vertical, l, t + 1, b, b + h + w);
  InvertEveryOther<T>(bitmap, Axis::Horizontal, t, l, r - 1, l + 2 * h + w);
}

}  // namespace

BOOL WINAPI DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags) {
  Surface* surface = FindSurface(hdc);
  if (surface == nullptr || qrc == nullptr) return FALSE;
  Bitmap* bitmap = TargetOf(*surface);
  if (bitmap == nullptr) return TRUE;
  bitmap->Prepare(false);
  const UINT sides = grfFlags & BF_RECT;
  DrawRing(*surface, *bitmap, *qrc, OuterRing(edge), sides);
  DrawRing(*surface, *bitmap, InsideRing(*qrc, sides), InnerRing(edge), sides);
  return TRUE;
}

BOOL WINAPI DrawFocusRect(HDC hDC, const RECT* lprc) {
  Surface* surface = FindSurface(hDC);
  if (surface == nullptr || lprc == nullptr) return FALSE;
  Bitmap* bitmap = TargetOf(*surface);
  const RECT rc{std::min(lprc->left, lprc->right), std::min(lprc->top, lprc->bottom),
                std::max(lprc->left, lprc->right), std::max(lprc->top, lprc->bottom)};
  if (bitmap == nullptr || rc.right == rc.left || rc.bottom == rc.top) return TRUE;
  bitmap->Prepare(false);
  if (bitmap->mono) {
    InvertDottedOutline<uint8_t>(*bitmap, rc);
  } else {
    InvertDottedOutline<uint32_t>(*bitmap, rc);
  }
  return TRUE;
}
