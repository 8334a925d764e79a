// The control's input handlers: keys, wheel, press, drag and release, the repeat of paging, the
// focus record, the resize and the tool hint. input/ picks the targets; these put them.
#include <string>

#include "control/Tintrail.h"
#include "input/Click.h"
#include "input/Keys.h"
#include "input/ToolHintBox.h"
#include "platform/rounding.h"

namespace tintrail {

using input::kLeftButton;
using input::MouseMode;

namespace {

constexpr DWORD kPagingHoverTime = 300;

}  // namespace

void Tintrail::KeyDown(int16_t keyCode, int16_t /*shift*/) {
  const input::KeySteps steps{Value, Min, Max, ChangeArrowKey, ChangePageKey};
  if (const std::optional<LONG> target = input::KeyTarget(keyCode, steps)) put_Value(*target);
}

void Tintrail::OnMouseWheel(HWND hWnd, LONG nDelta, LONG /*nX*/, LONG /*nY*/) {
  if (hWnd != m_host.Window()) return;
  put_Value(input::WheelTarget(Value, nDelta));
}

void Tintrail::MouseDown(int16_t /*button*/, int16_t /*shift*/, float x, float y) {
  StartMouseAction(RoundL(x), RoundL(y));
}

// A press in the active area either takes hold of the pick or starts paging toward the press
// point.
void Tintrail::StartMouseAction(LONG x, LONG y) {
  const std::optional<input::Press> press =
      input::PressAt(m_rcActive, m_rcPick, geometry::AxisOf(Orientation), x, y);
  if (!press) return;
  m_nPressPos = press->pressPos;
  m_nMouseMode = press->mode;
  if (m_nMouseMode == MouseMode::Dragging) {
    ShowToolHint();
  } else {
    MovePick(POINT{x, y}, input::PickMove::Step);
  }
  TrackHover();
}

void Tintrail::MouseMove(int16_t button, int16_t /*shift*/, float x, float y) {
  const LONG px = RoundL(x);
  const LONG py = RoundL(y);
  if (m_nMouseMode == MouseMode::Dragging && (button & kLeftButton) != 0) {
    MovePick(POINT{px, py}, input::PickMove::Absolute);
    ShowToolHint();
  }
}

void Tintrail::MouseUp(int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/) {
  m_nMouseMode = MouseMode::Idle;
  m_nPressPos = 0;
  HideToolHint();
}

// The record's size is that of the platform's TRACKMOUSEEVENT: 16 bytes on 32-bit Windows, 24
// on 64-bit, where TrackMouseEvent refuses any other size.
void Tintrail::TrackHover() {
  TRACKMOUSEEVENT tme{};
  tme.cbSize = sizeof(TRACKMOUSEEVENT);
  tme.dwFlags = TME_HOVER;
  tme.hwndTrack = m_host.Window();
  tme.dwHoverTime = kPagingHoverTime;
  TrackMouseEvent(&tme);
}

// The repeat of paging: each hover notification for this window asks for the next one, then
// takes one ChangeMouse step toward the press point, until a step would pass it by more than
// one step.
void Tintrail::OnMouseHover(HWND hWnd) {
  if (hWnd != m_host.Window()) return;
  if (m_nMouseMode == MouseMode::Idle) return;
  TrackHover();
  if (m_nMouseMode != MouseMode::PagingDown && m_nMouseMode != MouseMode::PagingUp) return;
  const input::PagingStep step =
      input::NextPagingStep(m_nMouseMode, Value, ChangeMouse, PosToValue(m_nPressPos));
  if (step.stop) {
    m_nMouseMode = MouseMode::Idle;
  } else {
    put_Value(step.value);
  }
}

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

// The next paint lays the control out again for its new size.
void Tintrail::Resize() {
  m_bLayoutValid = VARIANT_FALSE;
  RequestRedraw();
}

void Tintrail::SystemColorsChanged() {
  m_bReloadPick = VARIANT_TRUE;
  RequestRedraw();
}

// The box beside the pick that shows Value while the pick is held.
void Tintrail::ShowToolHint() {
  if (ToolHint == VARIANT_FALSE) return;
  ToolHintWindow& hint = m_host.ToolHint();
  RECT R{};
  GetWindowRect(m_host.Window(), &R);
  hint.SetLabelCaption(std::to_string(Value));
  hint.SetLabelTextColor(ToolHintTextColor);
  input::ToolHintInput in;
  in.pick = m_rcPick;
  in.window = R;
  in.axis = geometry::AxisOf(Orientation);
  in.labelWidth = hint.LabelWidth();
  in.labelHeight = hint.LabelHeight();
  in.margin = ToolHintMargin;
  const input::ToolHintPlacement box = input::ToolHintBox(in);
  hint.MoveLabel(box.labelLeft, box.labelTop);
  HWND boxWindow = hint.BoxWindow();
  if (!hint.BoxVisible()) {
    hint.SetBoxBackColor(ToolHintBackColor);
    // A window of the desktop is placed in screen coordinates and is not clipped by the
    // control or the form. The pointer-sized form is the one that also holds on 64-bit.
    SetWindowLongPtrA(boxWindow, GWLP_HWNDPARENT, 0);
    hint.SetBoxVisible(true);
  }
  SetWindowPos(boxWindow, HWND_TOPMOST, box.left, box.top, box.width, box.height,
               SWP_SHOWWINDOW);
}

void Tintrail::HideToolHint() { m_host.ToolHint().SetBoxVisible(false); }

}  // namespace tintrail
