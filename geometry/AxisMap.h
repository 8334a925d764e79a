// Values and pixels along the axis as pure computations: the axis range, the mapping both
// ways, the tick positions and the pick rectangle around a point. The procedures of
// geometry/Pick.cpp feed them from the control's members.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/Axis.h"
#include "platform/win32api.h"

namespace tintrail::geometry {

// The pixels where the pick's middle stands for Min and for Max.
struct AxisRange {
  int16_t posMin = 0;
  int16_t posMax = 0;
};

struct ValueRange {
  LONG min = 0;
  LONG max = 0;
};

// Where CalcTicks starts: half a pick inside either end of the center line; one pixel when
// the line is shorter than the pick.
AxisRange CalcAxisRange(const RECT& centerLine, LONG pickLength, Axis a);

// The linear mappings, not clamped, with a guard for each zero range.
LONG ValueToPos(AxisRange axis, ValueRange range, LONG value);
LONG PosToValue(AxisRange axis, ValueRange range, LONG pos);

// The tick loop of CalcTicks: the positions of Min, Min + f, Min + 2f ... below Max, and Max,
// with each position equal to its predecessor dropped. Costs a few mappings per distinct
// position, whatever the value range; a frequency below 1 (only a property bag can hold one)
// counts as 1.
std::vector<LONG> CalcTickPositions(AxisRange axis, ValueRange range, LONG frequency);

// The rectangle of size w by h whose middle is at middle; for an even size the half-pixel tie
// goes to the even neighbour.
RECT PickRectAt(POINT middle, LONG w, LONG h);

struct PickInput {
  SIZE imageSize{};    // the pick image's size in pixels
  double zoom = 1.0;   // PickZoom, which applies to the built-in image too
  Axis axis = Axis::X;
  int16_t center = -1;  // the line's cross-axis center; -1 before the first layout
  LONG pos = 0;         // the value's position along the axis, narrowed to 16 bits
};

// The pick: the image's size zoomed, around (pos, center); at the origin before the first
// layout.
RECT CalcPickRect(const PickInput& in);

}  // namespace tintrail::geometry
