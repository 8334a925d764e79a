// Testing and measuring a picture: what the control's IsPictureValid and GetPictureSize compute.
#pragma once

#include "platform/picture.h"
#include "platform/win32api.h"

namespace tintrail::geometry {

// A picture counts only with a handle.
bool IsPictureValid(const PictureRef& picture);

// The picture's HIMETRIC size in pixels at the given pixels per inch, rounded ties to even;
// (0, 0) for a picture that is not valid.
SIZE PictureSizeInPixels(const PictureRef& picture, double ppiX, double ppiY);

}  // namespace tintrail::geometry
