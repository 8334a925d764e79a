// The repeat of paging: each hover notification for this window asks for the next one, then
// takes one ChangeMouse step toward the press point, until a step would pass it by more than
// one step.
#include <cstdint>

#include "control/Tintrail.h"
#include "platform/rounding.h"

namespace tintrail {
namespace {

constexpr DWORD kPagingHoverTime = 300;

}  // namespace

// The record's size is that of the platform's TRACKMOUSEEVENT: 16 bytes on 32-bit Windows,
// 24 on 64-bit, where TrackMouseEvent refuses any other size.
void Tintrail::TrackHover() {
  TRACKMOUSEEVENT tme{};
  tme.cbSize = sizeof(TRACKMOUSEEVENT);
  tme.dwFlags = TME_HOVER;
  tme.hwndTrack = m_host.Window();
  tme.dwHoverTime = kPagingHoverTime;
  TrackMouseEvent(&tme);
}

// t is not clamped and may lie far outside the value range, and a property bag can hold any
// Long as Value or ChangeMouse, so the step and the bounds are reckoned in 64 bits.
void Tintrail::OnMouseHover(HWND hWnd) {
  if (hWnd != m_host.Window()) return;
  if (m_nMouseMode == 0) return;
  TrackHover();
  if (m_nMouseMode == 2) {
    const int64_t a = int64_t{Value} - ChangeMouse;
    const int64_t t = PosToValue(m_nPressPos);
    if (a < t - ChangeMouse)
      m_nMouseMode = 0;
    else
      put_Value(SaturateL(a));
  } else if (m_nMouseMode == 3) {
    const int64_t a = int64_t{Value} + ChangeMouse;
    const int64_t t = PosToValue(m_nPressPos);
    if (a > t + ChangeMouse)
      m_nMouseMode = 0;
    else
      put_Value(SaturateL(a));
  }
}

}  // namespace tintrail
