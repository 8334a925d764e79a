// One wheel notification is one unit, whatever the size of the rotation: a rotation away from
// the user (a positive delta) moves toward Min.
#include "control/Tintrail.h"

namespace tintrail {
namespace {

constexpr LONG kWheelStep = 1;

}  // namespace

void Tintrail::OnMouseWheel(HWND hWnd, LONG nDelta, LONG /*nX*/, LONG /*nY*/) {
  if (hWnd != m_host.Window()) return;
  put_Value(nDelta < 0 ? Value + kWheelStep : Value - kWheelStep);
}

}  // namespace tintrail
