// A picture as the control will draw it: the pixels of its bitmap, or an icon drawn onto a new
// bitmap of its size as the control draws one. The control keeps no alpha, so a transparent
// pixel of a PNG shows the colour the control draws there, not the page behind it.
#pragma once

#include <QImage>

#include "platform/picture.h"

namespace tintrail::qt {

// A null image for none or for a picture the control does not draw.
QImage PictureAsDrawn(const PictureRef& picture);

}  // namespace tintrail::qt
