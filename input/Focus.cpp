// The control's record of the input focus, fed by the container's four focus notifications and
// by the window's own focus messages from the relay.
#include "control/Tintrail.h"

namespace tintrail {

void Tintrail::GotFocus() { SetFocusState(true); }
void Tintrail::EnterFocus() { SetFocusState(true); }
void Tintrail::LostFocus() { SetFocusState(false); }
void Tintrail::ExitFocus() { SetFocusState(false); }

void Tintrail::OnSetFocus(HWND hWnd, HWND /*hOldWnd*/) {
  if (hWnd == m_host.Window()) SetFocusState(true);
}

void Tintrail::OnKillFocus(HWND hWnd, HWND /*hNewWnd*/) {
  if (hWnd == m_host.Window()) SetFocusState(false);
}

// The tool hint is hidden on every call that leaves the control without the focus, also when
// the state did not change.
void Tintrail::SetFocusState(bool bFocus) {
  if (bFocus != (m_bHasFocus != VARIANT_FALSE)) {
    m_bHasFocus = bFocus ? VARIANT_TRUE : VARIANT_FALSE;
    RequestRedraw();
  }
  if (m_bHasFocus == VARIANT_FALSE) HideToolHint();
}

}  // namespace tintrail
