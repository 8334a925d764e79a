// The layout procedures: the pictures' sizes, the content rectangle, the center line, the pick's
// size and place, the value mapping, the ticks and the mouse's way of moving the value. They
// gather their inputs from the members and the host and store the results of geometry/.
#include <algorithm>

#include "control/Tintrail.h"
#include "geometry/AxisMap.h"
#include "geometry/LineLayout.h"
#include "geometry/PictureSize.h"
#include "geometry/mduComRect.h"
#include "platform/rounding.h"

namespace tintrail {

using namespace mduComRect;
using geometry::AxisOf;

bool Tintrail::IsPictureValid(const PictureRef& picture) const {
  return geometry::IsPictureValid(picture);
}

SIZE Tintrail::GetPictureSize(const PictureRef& picture) const {
  return geometry::PictureSizeInPixels(picture, m_host.PixelsPerInchX(), m_host.PixelsPerInchY());
}

RECT Tintrail::CalcContentRect() const {
  geometry::ContentInput in;
  in.clientWidth = m_host.ClientWidth();
  in.clientHeight = m_host.ClientHeight();
  in.frameStyle = FrameStyle;
  in.leftMargin = LeftMargin;
  in.topMargin = TopMargin;
  in.rightMargin = RightMargin;
  in.bottomMargin = BottomMargin;
  return geometry::CalcContentRect(in);
}

void Tintrail::CalcLayout() {
  geometry::LayoutInput in;
  in.pictureSize = GetPictureSize(CenterLinePicture);
  in.content = CalcContentRect();
  in.axis = AxisOf(Orientation);
  in.alignment = Alignment;
  in.tickStyle = TickStyle;
  in.centerLineWidth = CenterLineWidth;
  in.realPicture = IsPictureValid(CenterLinePicture) && CenterLinePictureStyle == cpReal;
  in.pickSize = SIZE{RectWidth(m_rcPick), RectHeight(m_rcPick)};
  const geometry::LineLayout out = geometry::CalcLayout(in);
  m_rcCenterLine = out.centerLine;
  m_nCenterLineThickness = out.thickness;
  m_nCenter = out.center;
  m_rcActive = out.active;
}

void Tintrail::CalcPickRect() {
  // The picture is tested only when PickMode asks for it.
  m_bPickPicture =
      PickMode != pmDefault && IsPictureValid(PickPicture) ? VARIANT_TRUE : VARIANT_FALSE;
  geometry::PickInput in;
  in.imageSize = GetPictureSize(m_bPickPicture ? PickPicture : m_picDefaultPick);
  in.zoom = PickZoom;
  in.axis = AxisOf(Orientation);
  in.center = m_nCenter;
  // Like PlacePick, the position is narrowed to 16 bits, so a value far outside the range (from
  // a property bag) cannot push an edge past 32 bits.
  in.pos = Narrow16(ValueToPos(Value));
  m_rcPick = geometry::CalcPickRect(in);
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
  const geometry::AxisRange range =
      geometry::CalcAxisRange(m_rcCenterLine, geometry::Extent(m_rcPick, a), a);
  m_nPosMin = range.posMin;
  m_nPosMax = range.posMax;
  ClearTicks();
  m_aTicks = geometry::CalcTickPositions(range, {Min, Max}, TickFrequency);
  // The count is 16-bit. Only a center line far longer than any client (a cpReal picture wider
  // than 32767 pixels) can produce more positions; the array is cut to the count so that the
  // two never disagree.
  if (m_aTicks.size() > static_cast<size_t>(INT16_MAX)) m_aTicks.resize(INT16_MAX);
  m_nTickCount = static_cast<int16_t>(m_aTicks.size());
}

void Tintrail::ClearTicks() {
  m_nTickCount = 0;
  std::vector<LONG>().swap(m_aTicks);
}

void Tintrail::MovePick(POINT pt, input::PickMove kind) {
  const geometry::Axis a = AxisOf(Orientation);
  input::PickMoveInput in;
  in.value = Value;
  in.min = Min;
  in.max = Max;
  in.changeMouse = ChangeMouse;
  in.current = Narrow16(ValueToPos(Value));
  in.point = geometry::Coord(pt, a);
  if (kind == input::PickMove::Absolute) in.valueAtPoint = PosToValue(in.point);
  const LONG nv = input::PickMoveTarget(kind, in);
  // The put re-enters here through UpdatePickPosition and asks for the redraw itself...
  if (nv != Value) put_Value(nv);
  // ...so this finds the pick in place after a put, and asks for no second redraw.
  const RECT before = m_rcPick;
  PlacePick(Value);
  if (!RectEqual(m_rcPick, before)) RequestRedraw();
}

void Tintrail::UpdatePickPosition() {
  const LONG p = ValueToPos(Value);
  MovePick(geometry::MakePoint(AxisOf(Orientation), p, m_nCenter), input::PickMove::Step);
}

}  // namespace tintrail
