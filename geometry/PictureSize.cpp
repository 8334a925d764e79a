/*
 * Turns a picture's stored extents into whole pixels, each axis at its own density.
 */
#include "geometry/PictureSize.h"

#include "platform/host.h"
#include "platform/rounding.h"

namespace tintrail::geometry {

bool IsPictureValid(const PictureRef& picture) {
  return picture != nullptr && picture->Handle() != nullptr;
}

SIZE PictureSizeInPixels(const PictureRef& picture, double ppiX, double ppiY) {
  // Checked first, because Width and Height are read through a reference that may be null.
  if (!IsPictureValid(picture)) return SIZE{0, 0};
  const double cx = HimetricToPixels(picture->Width(), ppiX);
  const double cy = HimetricToPixels(picture->Height(), ppiY);
  return SIZE{RoundL(cx), RoundL(cy)};
}

}  // namespace tintrail::geometry
