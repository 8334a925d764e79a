// The pick's size and place, the value mapping, the ticks and the mouse's way of moving the
// value. The arithmetic lives in geometry/AxisMap.h; these procedures feed it the members.
#include <algorithm>

#include "control/Tintrail.h"
#include "geometry/AxisMap.h"
#include "geometry/LineLayout.h"
#include "geometry/mduComRect.h"
#include "platform/rounding.h"

namespace tintrail {

using namespace mduComRect;
using geometry::AxisOf;

namespace {

// A picture length times the zoom. Only a property bag can hold a zoom outside 0.1..5; the
// result is kept within the sizes the 16-bit layout can place.
LONG ZoomedLength(LONG length, double zoom) {
  return std::clamp<LONG>(RoundL(length * zoom), 0, geometry::kMaxClientPixels);
}

}  // namespace

void Tintrail::CalcPickRect() {
  // 1. The picture is tested only when PickMode asks for it.
  m_bPickPicture =
      PickMode != pmDefault && IsPictureValid(PickPicture) ? VARIANT_TRUE : VARIANT_FALSE;
  // 2-3. The image's size, zoomed; the zoom applies to the built-in image too.
  const SIZE size = GetPictureSize(m_bPickPicture ? PickPicture : m_picDefaultPick);
  const LONG w = ZoomedLength(size.cx, PickZoom);
  const LONG h = ZoomedLength(size.cy, PickZoom);
  // 4. No layout yet: the pick sits at the origin.
  if (m_nCenter == -1) {
    m_rcPick = RectMake(0, 0, w, h);
    return;
  }
  // 5-6. Around the value's position. Like PlacePick, the position is narrowed to 16 bits, so
  // a value far outside the range (from a property bag) cannot push an edge past 32 bits.
  const LONG p = Narrow16(ValueToPos(Value));
  m_rcPick = geometry::PickRectAt(geometry::MakePoint(AxisOf(Orientation), p, m_nCenter), w, h);
}

void Tintrail::PlacePick(LONG value) {
  const LONG p = Narrow16(ValueToPos(value));
  const LONG w = RectWidth(m_rcPick);
  const LONG h = RectHeight(m_rcPick);
  m_rcPick = geometry::PickRectAt(geometry::MakePoint(AxisOf(Orientation), p, m_nCenter), w, h);
}

LONG Tintrail::ValueToPos(LONG value) const {
  return geometry::ValueToPos({m_nPosMin, m_nPosMax}, {Min, Max}, value);
}

LONG Tintrail::PosToValue(LONG pos) const {
  return geometry::PosToValue({m_nPosMin, m_nPosMax}, {Min, Max}, pos);
}

void Tintrail::CalcTicks() {
  const geometry::Axis a = AxisOf(Orientation);
  // 1. The axis range.
  const geometry::AxisRange range =
      geometry::CalcAxisRange(m_rcCenterLine, geometry::Extent(m_rcPick, a), a);
  m_nPosMin = range.posMin;
  m_nPosMax = range.posMax;
  // 2-3. The positions of the step loop.
  ClearTicks();
  m_aTicks = geometry::CalcTickPositions(range, {Min, Max}, TickFrequency);
  // 4. The count is 16-bit. Only a center line far longer than any client (a cpReal picture
  // wider than 32767 pixels) can produce more positions; the array is cut to the count so that
  // the two never disagree.
  if (m_aTicks.size() > static_cast<size_t>(INT16_MAX)) m_aTicks.resize(INT16_MAX);
  m_nTickCount = static_cast<int16_t>(m_aTicks.size());
}

void Tintrail::ClearTicks() {
  m_nTickCount = 0;
  std::vector<LONG>().swap(m_aTicks);
}

void Tintrail::MovePick(POINT pt, bool bAbsolute) {
  const geometry::Axis a = AxisOf(Orientation);
  // 1. The step arithmetic is 64-bit, so a value and step from a property bag cannot overflow
  // before the clamp of step 4 brings the result back into the range.
  int64_t nv = Value;
  const LONG cur = Narrow16(ValueToPos(Value));
  // 2-3.
  const LONG q = geometry::Coord(pt, a);
  if (bAbsolute) {
    nv = PosToValue(q);
  } else if (cur < q) {
    nv = int64_t{Value} + ChangeMouse;
  } else if (q < cur) {
    nv = int64_t{Value} - ChangeMouse;
  }
  // 4.
  if (nv < Min) {
    nv = Min;
  } else if (nv > Max) {
    nv = Max;
  }
  // 5. The put re-enters here through UpdatePickPosition and asks for the redraw itself.
  if (nv != Value) put_Value(static_cast<LONG>(nv));
  // 6. So this finds the pick in place after a put, and asks for no second redraw.
  const RECT before = m_rcPick;
  PlacePick(Value);
  if (!RectEqual(m_rcPick, before)) RequestRedraw();
}

void Tintrail::UpdatePickPosition() {
  const LONG p = ValueToPos(Value);
  MovePick(geometry::MakePoint(AxisOf(Orientation), p, m_nCenter), false);
}

}  // namespace tintrail
