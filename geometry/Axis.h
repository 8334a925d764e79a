// Rectangles, points and sizes seen along or across the control's axis, so that the horizontal
// and the vertical control share one code path: the horizontal axis runs along x, the
// vertical one along y.
#pragma once

#include "platform/win32api.h"

namespace tintrail::geometry {

enum class Axis { X, Y };

// Orientation 0 is horizontal; every other value is taken as vertical.
constexpr Axis AxisOf(LONG orientation) { return orientation == 0 ? Axis::X : Axis::Y; }
constexpr Axis Across(Axis a) { return a == Axis::X ? Axis::Y : Axis::X; }

// The low edge (left or top) and the high edge (right or bottom) of rc on the axis a.
inline LONG& Lo(RECT& rc, Axis a) { return a == Axis::X ? rc.left : rc.top; }
inline LONG& Hi(RECT& rc, Axis a) { return a == Axis::X ? rc.right : rc.bottom; }
inline LONG Lo(const RECT& rc, Axis a) { return a == Axis::X ? rc.left : rc.top; }
inline LONG Hi(const RECT& rc, Axis a) { return a == Axis::X ? rc.right : rc.bottom; }
// RectWidth or RectHeight, not normalised.
inline LONG Extent(const RECT& rc, Axis a) { return Hi(rc, a) - Lo(rc, a); }

inline LONG Length(const SIZE& s, Axis a) { return a == Axis::X ? s.cx : s.cy; }
inline LONG Coord(const POINT& pt, Axis a) { return a == Axis::X ? pt.x : pt.y; }

// The point whose coordinate on the axis a is along and on the other axis across.
inline POINT MakePoint(Axis a, LONG along, LONG across) {
  return a == Axis::X ? POINT{along, across} : POINT{across, along};
}

}  // namespace tintrail::geometry
