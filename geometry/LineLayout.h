// The layout of the content area, the center line and the active area as pure computations;
// Tintrail::CalcContentRect and Tintrail::CalcLayout (geometry/Layout.cpp) gather their inputs
// from the control and store the results in its members.
#pragma once

#include <cstdint>

#include "geometry/Axis.h"
#include "platform/win32api.h"

namespace tintrail::geometry {

// The largest client size, in pixels along either axis, that the layout takes as it is. The
// results it stores are 16-bit, so a larger client is laid out as if it had this size and the
// rest of it shows only the background (see docs/numerics.md).
inline constexpr LONG kMaxClientPixels = 32767;

struct ContentInput {
  double clientWidth = 0;
  double clientHeight = 0;
  LONG frameStyle = 0;
  LONG leftMargin = 0;
  LONG topMargin = 0;
  LONG rightMargin = 0;
  LONG bottomMargin = 0;
};

// The client area less the 1-pixel rim, the frame and the four margins; (0, 0, 0, 0) when
// nothing is left.
RECT CalcContentRect(const ContentInput& in);

struct LayoutInput {
  RECT content{};        // from CalcContentRect
  Axis axis = Axis::X;   // along the control
  LONG alignment = 0;    // enmAlignment
  LONG tickStyle = 0;    // enmTickStyle
  LONG centerLineWidth = 0;
  bool realPicture = false;  // a valid center line picture shown at its own size (cpReal)
  SIZE pictureSize{};        // that picture's size in pixels
  SIZE pickSize{};           // the pick's current size
};

struct LineLayout {
  RECT centerLine{};
  LONG thickness = 0;
  int16_t center = -1;
  RECT active{};
};

LineLayout CalcLayout(const LayoutInput& in);

}  // namespace tintrail::geometry
