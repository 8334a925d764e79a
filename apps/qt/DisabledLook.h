// A disabled control's pick and ticks, greyed as the widget's style greys a disabled icon, so a
// disabled slider looks disabled whatever its colours are.
#pragma once

#include <QImage>

#include "control/TintrailState.h"
#include "platform/win32api.h"

class QWidget;

namespace tintrail::qt {

struct PaintedControl {
  const TintrailState& state;
  SIZE pickImageSize;  // the size of state.pickImage, as the control measures it
  COLORREF tickColor;
  HDC reference;  // a surface for the work bitmaps to be compatible with
};

// surface holds the control's paint in control pixels. The pick's own pixels (not those its
// mask colour leaves transparent) are greyed; beside the centre line, inside the content
// rectangle, each pixel of the tick colour becomes the greyed tick colour.
void GreyPickAndTicks(QImage& surface, const PaintedControl& painted, const QWidget& widget);

}  // namespace tintrail::qt
