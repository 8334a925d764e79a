// Rectangles compared and printed as (left, top, right, bottom) in test expectations. They are
// global, beside RECT itself, so that the test macros find them.
#pragma once

#include <ostream>

#include "platform/win32api.h"

inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& os, const RECT& r) {
  return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
