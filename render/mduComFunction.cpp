/*
 * Draws a control's frame and solid fills on a device context, through GDI brushes held only for
 * the one call. The frame style picks a DrawEdge edge, which ignores the colour, or a plain border
 * in it; an unknown style draws nothing.
 */
#include "render/mduComFunction.h"

#include "model/Enums.h"
#include "render/GdiOwners.h"

namespace tintrail::mduComFunction {

namespace {

UINT EdgeOf(LONG style) {
  switch (style) {
    case esBump:
      return EDGE_BUMP;
    case esEtched:
      return EDGE_ETCHED;
    case esRaised:
      return EDGE_RAISED;
    // Only esSunken arrives here, because DrawFrameStyle filters the styles first.
    default:
      return EDGE_SUNKEN;
  }
}

}  // namespace

void DrawFrameStyle(HDC dc, const RECT& rc, LONG style, COLORREF color) {
  switch (style) {
    case esBump:
    case esEtched:
    case esRaised:
    case esSunken: {
      RECT edge = rc;  // DrawEdge may adjust its rectangle; the caller's stays as it is
      DrawEdge(dc, &edge, EdgeOf(style), BF_RECT);
      break;
    }
    case esBorder: {
      const render::GdiObject<HBRUSH> brush(MakeBrush(color, BS_SOLID, 0));
      FrameRect(dc, &rc, brush.get());
      break;
    }
    default:
      break;
  }
}

// The caller owns the brush and has to delete it.
HBRUSH MakeBrush(COLORREF color, UINT style, ULONG_PTR hatch) {
  LOGBRUSH lb;
  lb.lbStyle = style;
  lb.lbColor = color;
  lb.lbHatch = hatch;
  return CreateBrushIndirect(&lb);
}

void FillRectColor(HDC dc, const RECT& rc, COLORREF color) {
  const render::GdiObject<HBRUSH> brush(MakeBrush(color, BS_SOLID, 0));
  FillRect(dc, &rc, brush.get());
}

}  // namespace tintrail::mduComFunction
