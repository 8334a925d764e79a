/*
 * Pure arithmetic behind the mouse: the mode a press starts, the value a drag or first step puts,
 * and each repeat of paging. Nothing is stored here, so the caller keeps the mode and press
 * position between calls.
 */
#include "input/Pointer.h"

#include "geometry/mduComRect.h"
#include "platform/rounding.h"

namespace tintrail::input {

std::optional<Press> PressAt(const RECT& active, const RECT& pick, geometry::Axis axis, LONG x,
                             LONG y) {
  if (!mduComRect::RectContains(active, x, y)) return std::nullopt;
  const bool horizontal = axis == geometry::Axis::X;
  Press press;
  press.pressPos = Narrow16(horizontal ? x : y);
  if (mduComRect::RectContains(pick, x, y)) {
    press.mode = MouseMode::Dragging;
  } else {
    // A press level with the pick but outside it also pages: with pick.left at 40, x = 41 pages up
    // and x = 40 down.
    const bool beyond = horizontal ? pick.left < x : pick.top < y;
    press.mode = beyond ? MouseMode::PagingUp : MouseMode::PagingDown;
  }
  return press;
}

LONG PickMoveTarget(PickMove kind, const PickMoveInput& in) {
  int64_t nv = in.value;
  if (kind == PickMove::Absolute) {
    nv = in.valueAtPoint;
  } else if (in.current < in.point) {
    nv = int64_t{in.value} + in.changeMouse;
  } else if (in.point < in.current) {
    nv = int64_t{in.value} - in.changeMouse;
  }
  if (nv < in.min) {
    nv = in.min;
  } else if (nv > in.max) {
    nv = in.max;
  }
  return static_cast<LONG>(nv);
}

PagingStep NextPagingStep(MouseMode mode, LONG value, LONG changeMouse, LONG pressValue) {
  const int64_t t = pressValue;
  if (mode == MouseMode::PagingDown) {
    const int64_t a = int64_t{value} - changeMouse;
    // With value 50, step 10 and press value 45, the first repeat puts 40 (not below 35); the next
    // would give 30 and stops.
    if (a < t - changeMouse) return PagingStep{true, value};
    return PagingStep{false, SaturateL(a)};
  }
  const int64_t a = int64_t{value} + changeMouse;
  if (a > t + changeMouse) return PagingStep{true, value};
  return PagingStep{false, SaturateL(a)};
}

}  // namespace tintrail::input
