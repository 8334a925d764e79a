// What the mouse asks for: the press's mode, the pick's move toward a point, and each step of
// paging. The control stores the mode and puts the values.
#pragma once

#include <cstdint>
#include <optional>

#include "geometry/Axis.h"
#include "platform/win32api.h"

namespace tintrail::input {

// The control's mouse mode, 16-bit as its member.
enum class MouseMode : int16_t {
  Idle = 0,
  Dragging = 1,     // the pick is held
  PagingDown = 2,   // paging toward Min
  PagingUp = 3,     // paging toward Max
};

// How MovePick reads its point: one ChangeMouse step toward it, or the value at it.
enum class PickMove { Step, Absolute };

struct Press {
  MouseMode mode = MouseMode::Idle;
  int16_t pressPos = 0;  // the press's coordinate along the axis
};

// A press in the active area takes hold of the pick or starts paging toward the press point;
// elsewhere it does nothing (nullopt). The side comes from the pick's left or top edge; the
// first step's direction comes from the pick's middle, inside MovePick.
std::optional<Press> PressAt(const RECT& active, const RECT& pick, geometry::Axis axis, LONG x,
                             LONG y);

struct PickMoveInput {
  LONG value = 0;
  LONG min = 0;
  LONG max = 0;
  LONG changeMouse = 0;
  LONG current = 0;       // the position of value, narrowed to 16 bits
  LONG point = 0;         // the point's coordinate along the axis
  LONG valueAtPoint = 0;  // PosToValue of that coordinate
};

// The value MovePick puts, within min..max. The step arithmetic is 64-bit, so a value and step
// from a property bag cannot overflow before the clamp brings the result back into the range.
LONG PickMoveTarget(PickMove kind, const PickMoveInput& in);

struct PagingStep {
  bool stop = false;  // the step would pass the press point by more than one step
  LONG value = 0;     // otherwise the value to put
};

// One repeat of paging in the direction of mode, PagingDown or PagingUp; pressValue is
// PosToValue of the press point.
// It is not clamped and may lie far outside the value range, and a property bag can hold any
// Long as Value or ChangeMouse, so the step and the bounds are reckoned in 64 bits.
PagingStep NextPagingStep(MouseMode mode, LONG value, LONG changeMouse, LONG pressValue);

}  // namespace tintrail::input
