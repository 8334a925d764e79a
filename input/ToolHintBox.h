// Where the tool hint's box goes: beside the pick's edge that faces it, in screen pixels. The
// halves are reckoned in double precision and rounded ties to even.
#pragma once

#include "geometry/Axis.h"
#include "platform/win32api.h"

namespace tintrail::input {

struct ToolHintInput {
  RECT pick{};    // the pick in client coordinates
  RECT window{};  // the control's window in screen coordinates
  geometry::Axis axis = geometry::Axis::X;
  double labelWidth = 0;
  double labelHeight = 0;
  LONG margin = 0;  // ToolHintMargin
};

struct ToolHintPlacement {
  LONG left = 0;
  LONG top = 0;
  LONG width = 0;
  LONG height = 0;
  double labelLeft = 0;  // the label inside the box
  double labelTop = 0;
};

// Above the middle of a horizontal pick, left of the middle of a vertical one.
ToolHintPlacement ToolHintBox(const ToolHintInput& in);

}  // namespace tintrail::input
