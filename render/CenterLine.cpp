// The center line and the ticks beside it.
#include <algorithm>

#include "geometry/PictureSize.h"
#include "geometry/mduComRect.h"
#include "model/Enums.h"
#include "platform/rounding.h"
#include "render/Drawing.h"
#include "render/GdiOwners.h"
#include "render/mduComFunction.h"

namespace tintrail::render {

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

void DrawCenterLine(HDC dc, const CenterLine& in) {
  // Nothing at all for an empty line, not even the frame.
  if (RectIsEmpty(in.line)) return;
  RECT rc = in.line;
  LONG style = cpNone;
  SIZE size{};
  if (geometry::IsPictureValid(in.picture.picture)) {
    style = in.pictureStyle;
    size = in.picture.size;
  }
  const RECT rcSrc = RectMake(0, 0, size.cx, size.cy);
  switch (style) {
    case cpStretch:
      DrawPicture(dc, in.picture, rc, rcSrc);
      break;
    case cpReal: {
      // The picture at its own size, centered along the axis; the rest of the line shows the
      // background.
      const Axis a = in.axis;
      const LONG length = geometry::Length(size, a);
      geometry::Lo(rc, a) = RoundL((geometry::Extent(rc, a) - length) / 2.0 + geometry::Lo(rc, a));
      geometry::Hi(rc, a) = geometry::Lo(rc, a) + length;
      DrawPicture(dc, in.picture, rc, rcSrc);
      break;
    }
    default:
      mduComFunction::FillRectColor(dc, rc, in.backColor);
      break;
  }
  // The frame surrounds what was drawn.
  mduComFunction::DrawFrameStyle(dc, rc, in.frameStyle, in.frameColor);
}

void DrawTicks(HDC dc, const Ticks& in) {
  if (in.style == tsNone) return;
  // The pen is declared first, so it is deleted after the previous pen is selected back.
  const GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, in.color));
  const Selection selected(dc, pen.get());
  // The gap keeps the ticks clear of the pick where it overhangs the line.
  const Axis along = in.axis;
  const Axis across = geometry::Across(along);
  const LONG s = in.pickThickness;
  const LONG t = in.lineThickness;
  const LONG overhang = t < s ? Round16(s / 2.0 - t / 2.0) : 1;
  const LONG gap = overhang + kClearance;
  // Above (or left of) the line before below (or right of) it.
  const bool before = in.style == tsLeTo || in.style == tsBoth;
  const bool after = in.style == tsRiBo || in.style == tsBoth;
  const LONG count = std::min<LONG>(in.count, static_cast<LONG>(in.positions.size()));
  for (LONG i = 0; i < count; ++i) {
    const LONG p = in.positions[static_cast<size_t>(i)];
    const LONG len = i == 0 || i == count - 1 ? kLongTick : kShortTick;
    if (before) DrawTickLine(dc, along, p, geometry::Lo(in.centerLine, across) - gap, -len);
    if (after) DrawTickLine(dc, along, p, geometry::Hi(in.centerLine, across) + gap, len);
  }
  // The owners select the previous pen back and delete the tick pen.
}

}  // namespace tintrail::render
