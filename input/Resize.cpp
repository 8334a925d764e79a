#include "control/Tintrail.h"

namespace tintrail {

// The next paint lays the control out again for its new size.
void Tintrail::Resize() {
  m_bLayoutValid = VARIANT_FALSE;
  RequestRedraw();
}

}  // namespace tintrail
