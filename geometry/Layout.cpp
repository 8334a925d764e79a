// The control's layout procedures: they gather the inputs from the members and the host and
// store the results of the pure computations of geometry/LineLayout.h.
#include "control/Tintrail.h"
#include "geometry/LineLayout.h"
#include "geometry/mduComRect.h"

namespace tintrail {

using namespace mduComRect;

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
  in.axis = geometry::AxisOf(Orientation);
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

}  // namespace tintrail
