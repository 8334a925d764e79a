// One wheel notification is one unit, whatever the size of the rotation: a rotation away from
// the user (a positive delta) moves toward Min.
#include "control/Tintrail.h"
#include "platform/rounding.h"

namespace tintrail {
namespace {

constexpr LONG kWheelStep = 1;

}  // namespace

void Tintrail::OnMouseWheel(HWND hWnd, LONG nDelta, LONG /*nX*/, LONG /*nY*/) {
  if (hWnd != m_host.Window()) return;
  put_Value(SaturateL(int64_t{Value} + (nDelta < 0 ? kWheelStep : -kWheelStep)));
}

}  // namespace tintrail
