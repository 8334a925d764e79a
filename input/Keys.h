// The values the keyboard and the wheel ask for. The Value put clamps the target, stores it and
// raises Change; these only pick it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/win32api.h"

namespace tintrail::input {

struct KeySteps {
  LONG value = 0;
  LONG min = 0;
  LONG max = 0;
  LONG arrow = 0;  // ChangeArrowKey
  LONG page = 0;   // ChangePageKey
};

// Home and End go to the ends, Page Down and Page Up step by the page step, the arrows by the
// arrow step (Up and Left toward Min); any other key asks for nothing.
std::optional<LONG> KeyTarget(int16_t keyCode, const KeySteps& steps);

// One wheel notification is one unit, whatever the size of the rotation: a rotation away from
// the user (a positive delta) moves toward Min.
LONG WheelTarget(LONG value, LONG delta);

}  // namespace tintrail::input
