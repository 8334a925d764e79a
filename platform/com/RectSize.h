// The width and height of a rectangle a client hands in. Its corners may be any 32-bit
// values, so the differences are taken in 64 bits and held to the 32-bit range instead of
// overflowing.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tintrail::com {

inline LONG SaturatedDifference(LONG high, LONG low) {
  const std::int64_t d = static_cast<std::int64_t>(high) - low;
  return static_cast<LONG>(std::clamp<std::int64_t>(d, std::numeric_limits<LONG>::min(),
                                                    std::numeric_limits<LONG>::max()));
}

// For RECT and RECTL alike.
template <class Rect>
SIZE RectSize(const Rect& rc) {
  return SIZE{SaturatedDifference(rc.right, rc.left), SaturatedDifference(rc.bottom, rc.top)};
}

}  // namespace tintrail::com
