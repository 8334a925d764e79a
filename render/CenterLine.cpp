// The center line and the ticks beside it.
#include <algorithm>

#include "control/Tintrail.h"
#include "geometry/Axis.h"
#include "geometry/mduComRect.h"
#include "platform/rounding.h"
#include "render/GdiOwners.h"
#include "render/mduComFunction.h"

namespace tintrail {

using namespace mduComRect;
using geometry::Axis;

namespace {

constexpr LONG kLongTick = 5;   // at the first and the last position
constexpr LONG kShortTick = 3;  // everywhere else
constexpr LONG kClearance = 2;  // added to the pick's overhang

// One tick at pos along the axis, from start across it, len pixels toward the sign of len.
// LineTo stops one pixel short of its end point, so the tick is exactly |len| pixels long.
void DrawTickLine(HDC dc, Axis along, LONG pos, LONG start, LONG len) {
  const POINT from = geometry::MakePoint(along, pos, start);
  const POINT to = geometry::MakePoint(along, pos, start + len);
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
}

}  // namespace

void Tintrail::DrawCenterLine(HDC dc) {
  // 1. Nothing at all for an empty line, not even the frame.
  if (RectIsEmpty(m_rcCenterLine)) return;
  // 2-3.
  RECT rc = m_rcCenterLine;
  LONG style = cpNone;
  SIZE size{};
  if (IsPictureValid(CenterLinePicture)) {
    style = CenterLinePictureStyle;
    size = GetPictureSize(CenterLinePicture);
  }
  const RECT rcSrc = RectMake(0, 0, size.cx, size.cy);
  // 4.
  switch (style) {
    case cpStretch:
      DrawPicture(dc, CenterLinePicture, rc, rcSrc);
      break;
    case cpReal: {
      // The picture at its own size, centered along the axis; the rest of the line shows the
      // background.
      const Axis a = geometry::AxisOf(Orientation);
      const LONG length = geometry::Length(size, a);
      geometry::Lo(rc, a) = RoundL((geometry::Extent(rc, a) - length) / 2.0 + geometry::Lo(rc, a));
      geometry::Hi(rc, a) = geometry::Lo(rc, a) + length;
      DrawPicture(dc, CenterLinePicture, rc, rcSrc);
      break;
    }
    default:
      mduComFunction::FillRectColor(dc, rc, CenterLineBackColor);
      break;
  }
  // 5. The frame surrounds what step 4 drew.
  mduComFunction::DrawFrameStyle(dc, rc, CenterLineFrameStyle, CenterLineFrameColor);
}

void Tintrail::DrawTicks(HDC dc) {
  // 1.
  if (TickStyle == tsNone) return;
  // 2. The pen is declared first, so it is deleted after the previous pen is selected back.
  const render::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, TickColor));
  const render::Selection selected(dc, pen.get());
  // 3. The gap keeps the ticks clear of the pick where it overhangs the line.
  const Axis along = geometry::AxisOf(Orientation);
  const Axis across = geometry::Across(along);
  const LONG s = geometry::Extent(m_rcPick, across);
  const LONG t = m_nCenterLineThickness;
  const LONG overhang = t < s ? Round16(s / 2.0 - t / 2.0) : 1;
  const LONG gap = overhang + kClearance;
  // 4. Above (or left of) the line before below (or right of) it.
  const bool before = TickStyle == tsLeTo || TickStyle == tsBoth;
  const bool after = TickStyle == tsRiBo || TickStyle == tsBoth;
  const LONG count = std::min<LONG>(m_nTickCount, static_cast<LONG>(m_aTicks.size()));
  for (LONG i = 0; i < count; ++i) {
    const LONG p = m_aTicks[static_cast<size_t>(i)];
    const LONG len = i == 0 || i == count - 1 ? kLongTick : kShortTick;
    if (before) DrawTickLine(dc, along, p, geometry::Lo(m_rcCenterLine, across) - gap, -len);
    if (after) DrawTickLine(dc, along, p, geometry::Hi(m_rcCenterLine, across) + gap, len);
  }
  // 5. The owners select the previous pen back and delete the tick pen.
}

}  // namespace tintrail
