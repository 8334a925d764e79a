// The pixels of a 1-pixel line, as LineTo draws them. Internal to platform/gdi_*.cpp.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "platform/win32api.h"

namespace tintrail::gdi::detail {

// ceil(p / q) for q > 0, for either sign of p.
inline int64_t CeilDiv(int64_t p, int64_t q) { return p >= 0 ? (p + q - 1) / q : -((-p) / q); }

// Calls visit(x, y) for every pixel from `from` up to, not including, `to`. Along the major
// axis each step is one pixel; the minor coordinate is the exact one rounded to nearest, a
// half rounding toward the smaller coordinate, as GDI draws it in every direction.
template <class Visit>
void WalkLine(POINT from, POINT to, Visit&& visit) {
  const int64_t dx = int64_t{to.x} - from.x;
  const int64_t dy = int64_t{to.y} - from.y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
  const int64_t minor = xMajor ? dy : dx;
  for (int64_t i = 0; i < n; ++i) {
    const int64_t along = (xMajor ? dx : dy) > 0 ? i : -i;
    const int64_t across = CeilDiv(2 * minor * i - n, 2 * n);
    if (xMajor) {
      visit(from.x + along, from.y + across);
    } else {
      visit(from.x + across, from.y + along);
    }
  }
}

}  // namespace tintrail::gdi::detail
