// Testing and measuring the control's pictures.
#include "control/Tintrail.h"
#include "platform/rounding.h"

namespace tintrail {

// The null test comes first, so Handle is never called through an empty reference.
bool Tintrail::IsPictureValid(const PictureRef& picture) const {
  return picture != nullptr && picture->Handle() != nullptr;
}

SIZE Tintrail::GetPictureSize(const PictureRef& picture) const {
  if (!IsPictureValid(picture)) return SIZE{0, 0};
  // The host gives a density per axis; 2540 units at 96 pixels per inch become 96 pixels.
  const double cx = HimetricToPixels(picture->Width(), m_host.PixelsPerInchX());
  const double cy = HimetricToPixels(picture->Height(), m_host.PixelsPerInchY());
  return SIZE{RoundL(cx), RoundL(cy)};
}

}  // namespace tintrail
